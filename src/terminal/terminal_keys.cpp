// Reading the keyboard: what the terminal sends, as PC keys, the interrupt
// and resizes; and the waits, which sleep until something comes.
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal/input_wait.h"
#include "terminal/key_translation.h"
#include "terminal/terminal_front_end.h"

namespace tvx {
namespace {

// Bounds one poll's reading, should input arrive faster than it is read.
constexpr int kMaxKeysPerPoll = 256;

}  // namespace

TerminalFrontEnd::Input TerminalFrontEnd::read_input(Machine& machine) {
    // Never blocks: what curses holds already (the rest of a sequence) or
    // what the terminal has sent; a lone Esc still waits its ESCDELAY.
    wtimeout(stdscr, 0);
    wint_t ch = 0;
    int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) {
        curses_has_typed_ = false;
        return Input::kNone;
    }
    if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
        resized(machine);
        return Input::kOther;
    }
    KeyInput input = kind == KEY_CODE_YES ? translate_curses_key(static_cast<int>(ch))
                                          : translate_character(static_cast<wchar_t>(ch), unicode_);
    // Nobody can see what a key would do while the request to enlarge is shown.
    if (too_small_ && !input.interrupt) return Input::kOther;
    return machine.take_input(input) ? Input::kForMachine : Input::kOther;
}

bool TerminalFrontEnd::read_ready_input(Machine& machine, bool one_key) {
    // The terminal's answers to the start-up queries are taken out of what
    // it sends until they are all in.
    collect_replies(false);
    bool for_machine = false;
    for (int i = 0; i < kMaxKeysPerPoll; ++i) {
        Input input = read_input(machine);
        if (input == Input::kNone) break;
        for_machine = for_machine || input == Input::kForMachine;
        if (for_machine && one_key) break;
    }
    return for_machine;
}

bool TerminalFrontEnd::wait_until(Machine& machine, std::optional<Clock::time_point> deadline) {
    if (screen_ == nullptr) return false;
    render(machine);
    for (;;) {
        // A key wait takes one key: the others stay typed ahead in the
        // terminal, where a program that discards its pending keys leaves
        // them, as it always has.
        bool for_machine = read_ready_input(machine, !deadline);
        if (!too_small_) {
            if (for_machine && !deadline) return true;
            // the interrupt from a signal, or one typed during a rest
            if (machine.interrupt_waiting()) return true;
        }
        int timeout_ms = -1;
        if (deadline) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return true;
            timeout_ms = static_cast<int>(left.count());
        }
        // The wait for the answers ends at its deadline.
        if (replies_.awaiting()) {
            auto left =
                std::chrono::ceil<std::chrono::milliseconds>(replies_.deadline() - Clock::now());
            int reply_ms = static_cast<int>(std::max<long>(0, left.count()));
            if (timeout_ms < 0 || reply_ms < timeout_ms) timeout_ms = reply_ms;
        }
        switch (wait_for_terminal(STDIN_FILENO, timeout_ms)) {
            case InputEvent::kLost:
                return false;
            case InputEvent::kWakeUp:
                follow_terminal_size(machine);
                break;
            case InputEvent::kInput:
                break;
        }
    }
}

void TerminalFrontEnd::resized(Machine& machine) {
    // Whatever curses sends for a resize goes first.
    refresh();
    // One resize is often told twice, by its signal and by curses: the
    // second finds the terminal drawn at its size already.
    int lines = 0, columns = 0;
    getmaxyx(stdscr, lines, columns);
    if (shown_valid_ && shown_view_.lines == lines && shown_view_.columns == columns &&
        repainted_after_resize_)
        return;
    // The terminal may have reflowed, kept or dropped its lines: what was
    // drawn is no longer what it shows.
    invalidate();
    render(machine);
    repainted_after_resize_ = true;
}

void TerminalFrontEnd::follow_terminal_size(Machine& machine) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return;
    int lines = 0, columns = 0;
    getmaxyx(stdscr, lines, columns);
    if (size.ws_row == lines && size.ws_col == columns) return;
    resize_term(size.ws_row, size.ws_col);
    resized(machine);
}

bool TerminalFrontEnd::wait_for_input(Machine& machine) {
    return wait_until(machine, std::nullopt);
}

bool TerminalFrontEnd::rest(Machine& machine, int milliseconds) {
    return wait_until(machine, Clock::now() + std::chrono::milliseconds(milliseconds));
}

bool TerminalFrontEnd::poll_input(Machine& machine) {
    if (screen_ == nullptr) return false;
    render(machine);
    read_ready_input(machine, false);
    return wait_for_terminal(STDIN_FILENO, 0) != InputEvent::kLost;
}

}  // namespace tvx
