// Taking the terminal and giving it back, and what it says of itself: the
// queries go out once curses has the terminal in raw mode, and their
// answers are read with the keys, whenever they come, so the first screen
// never waits for them. A plot waits for them, up to a second from the
// start; a terminal that has not answered by then gets braille.
#include "terminal/terminal_front_end.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "pc/write_whole.h"
#include "terminal/cell_output.h"
#include "terminal/input_wait.h"
#include "terminal/key_translation.h"
#include "terminal/terminal_queries.h"
#include "terminal/terminal_restore.h"
#include "terminal/terminfo_strings.h"

namespace tvx {
namespace {

// Long enough to tell a lone Esc from the start of a key's sequence, short
// enough that Esc feels immediate; the user's ESCDELAY wins.
constexpr int kEscapeDelayMs = 25;

// The cell size taken for a terminal made to draw sixel graphics that does
// not tell its own: small, so that the image stays inside the window.
constexpr CellPixels kAssumedCell{6, 12};
// Keys typed while the terminal answers go to curses' short queue in
// pieces of at most this many bytes.
constexpr std::size_t kTypedPiece = 64;

// The braille cell with every dot, which stands for all of them, and the
// upper half block.
constexpr wchar_t kFullBraille = 0x28FF;
constexpr wchar_t kUpperHalf = 0x2580;

bool fits_one_column(wchar_t ch) {
    return wcwidth(ch) == 1;
}

}  // namespace

TerminalFrontEnd::~TerminalFrontEnd() {
    stop();
}

bool TerminalFrontEnd::start(std::string& error) {
    if (screen_ != nullptr) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal";
        return false;
    }
    // The character type alone: numbers keep the C locale's decimal point
    // in every file the program writes.
    std::setlocale(LC_CTYPE, "");
    unicode_ = locale_is_utf8();

    // Told on the terminal's own screen, where it stays above the closing
    // reminders once the session has given the screen back.
    const char* graphics = std::getenv(kGraphicsVariable);
    std::optional<GraphicsChoice> choice = graphics_choice(graphics);
    if (!choice)
        std::fprintf(stderr,
                     "tolvanex: %s=%s is none of sixel, braille and halfblock: the terminal's "
                     "answers choose\n",
                     kGraphicsVariable, graphics);
    choice_ = choice.value_or(GraphicsChoice::kAsked);

    // Before curses starts, so that it leaves these signals to us.
    arm_terminal_restore(STDIN_FILENO, STDOUT_FILENO);
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ != nullptr && !terminal_addresses_cursor()) {
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
    }
    if (screen_ == nullptr) {
        disarm_terminal_restore();
        const char* term = std::getenv("TERM");
        error = std::string("cannot drive this terminal (TERM=") + (term ? term : "") + ")";
        return false;
    }
    open_wake_pipe();
    chain_resize_signal();
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    for (const KeyBinding& binding : key_bindings()) {
        if (binding.sequence != nullptr && binding.curses_key != 0)
            define_key(binding.sequence, binding.curses_key);
    }
    // Curses takes the keys; the screen is written past it, in colours
    // the terminal's own numbers name.
    if (has_colors() && start_color() == OK) {
        use_default_colors();
        depth_ = colour_depth_for(COLORS, COLOR_PAIRS);
    }
    writer_ = CellWriter(depth_, terminal_erases_in_colour());
    cursor_strings_ = terminfo_cursor_strings();
    glyphs_ = make_glyph_table(unicode_, fits_one_column);
    set_terminal_reset_sequence(terminfo_reset_sequence());
    // The alternate screen and the keypad's mode, once: curses sends no
    // more after this.
    refresh();
    settle_graphics_output(TerminalReplies{});
    ask_terminal_queries();
    invalidate();
    cursor_state_ = -1;
    return true;
}

void TerminalFrontEnd::ask_terminal_queries() {
    replies_ = ReplyFilter{};
    typed_.clear();
    curses_has_typed_ = false;
    // Braille and half blocks need nothing of the terminal.
    if (choice_ == GraphicsChoice::kBraille || choice_ == GraphicsChoice::kHalfBlock) return;
    // In raw mode already: the answers come unechoed, byte by byte.
    (void)write_whole(STDOUT_FILENO, kTerminalQueries.data(), kTerminalQueries.size());
    replies_.start(Clock::now());
}

void TerminalFrontEnd::collect_replies(bool give_up) {
    // Until the answers are in, and the keys typed meanwhile given to
    // curses, the terminal is read here: curses must not read an answer as
    // keys, nor a key before those typed earlier.
    if (!replies_.awaiting() && !replies_.filtering_late(Clock::now()) && typed_.empty()) return;
    std::string bytes;
    for (;;) {
        pollfd watched{STDIN_FILENO, POLLIN, 0};
        if (::poll(&watched, 1, 0) <= 0 || (watched.revents & POLLIN) == 0) break;
        char piece[256];
        ssize_t count = ::read(STDIN_FILENO, piece, sizeof piece);
        if (count <= 0) break;
        bytes.append(piece, static_cast<std::size_t>(count));
    }
    bool awaiting = replies_.awaiting();
    typed_ += replies_.take(bytes, Clock::now(), give_up);
    if (awaiting && !replies_.awaiting()) settle_graphics_output(replies_.replies());
    // Curses is given more only once it has read what it had, a piece at
    // a time (its queue is short).
    if (typed_.empty() || curses_has_typed_) return;
    std::size_t piece = std::min<std::size_t>(typed_.size(), kTypedPiece);
    for (std::size_t i = piece; i-- > 0;)
        ungetch(static_cast<unsigned char>(typed_[i]));
    typed_.erase(0, piece);
    curses_has_typed_ = true;
}

void TerminalFrontEnd::wait_for_replies() {
    while (replies_.awaiting()) {
        auto left =
            std::chrono::ceil<std::chrono::milliseconds>(replies_.deadline() - Clock::now());
        if (left.count() <= 0) {
            collect_replies(true);
            break;
        }
        pollfd watched{STDIN_FILENO, POLLIN, 0};
        int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            collect_replies(true);
            break;
        }
        collect_replies(false);
    }
}

void TerminalFrontEnd::settle_graphics_output(const TerminalReplies& replies) {
    bool braille = unicode_ && fits_one_column(kFullBraille);
    bool blocks = unicode_ && fits_one_column(kUpperHalf);
    output_ = GraphicsOutput::kBraille;
    charset_ = braille ? RenderCharset::kBraille : RenderCharset::kAscii;
    if (choice_ == GraphicsChoice::kHalfBlock) {
        output_ = GraphicsOutput::kHalfBlock;
        charset_ = blocks ? RenderCharset::kHalfBlock : RenderCharset::kAscii;
    }
    cell_ = replies.cell;
    sixel_limit_ = replies.sixel_limit;
    if (choice_ == GraphicsChoice::kSixel) {
        output_ = GraphicsOutput::kSixel;
        // A terminal that keeps its cell size to itself may still tell its
        // window's pixels; failing that, a small cell keeps the image inside.
        winsize size{};
        if (!cell_.known() && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
            size.ws_row > 0)
            cell_ = CellPixels{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
        if (!cell_.known()) cell_ = kAssumedCell;
    } else if (choice_ == GraphicsChoice::kAsked && replies.sixel && cell_.known()) {
        output_ = GraphicsOutput::kSixel;
    }
}

void TerminalFrontEnd::stop() {
    if (screen_ == nullptr) return;
    // Answers still on their way are not keys for the shell.
    collect_replies(true);
    // The pen and the cursor as curses left them, before it leaves.
    send_direct("\x1b[m" + cursor_strings_.show);
    endwin();
    unchain_resize_signal();
    delscreen(screen_);
    screen_ = nullptr;
    disarm_terminal_restore();
}

void TerminalFrontEnd::send_direct(const std::string& bytes) {
    // a terminal that has gone takes nothing more, and is noticed at the next read
    if (!bytes.empty()) (void)write_whole(STDOUT_FILENO, bytes.data(), bytes.size());
}

void TerminalFrontEnd::tone(int, int) {
    if (screen_ != nullptr) beep();
}

}  // namespace tvx
