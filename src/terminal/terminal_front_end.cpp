#include "terminal/terminal_front_end.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "pc/cga_colours.h"
#include "terminal/input_wait.h"
#include "terminal/key_translation.h"
#include "terminal/screen_fit.h"
#include "terminal/sixel_image.h"
#include "terminal/terminal_queries.h"
#include "terminal/terminal_restore.h"
#include "terminal/terminfo_strings.h"

namespace tvx {
namespace {

// Long enough to tell a lone Esc from the start of a key's sequence, short
// enough that Esc feels immediate; the user's ESCDELAY wins.
constexpr int kEscapeDelayMs = 25;
// A computation that polls the keyboard in a tight loop reaches the
// terminal no more often than this.
constexpr auto kPollInterval = std::chrono::milliseconds(10);
// Bounds one poll's reading, should input arrive faster than it is read.
constexpr int kMaxKeysPerPoll = 256;

// The cells around the PC's picture: blank, light grey on black (the PC's
// own blank), so that even text curses writes there uncoloured is legible.
constexpr std::uint8_t kBorderAttr = make_attr(7, 0);

// How long the terminal may take to answer its queries, for slow links.
constexpr int kReplyWaitMs = 1000;
// The cell size taken for a terminal made to draw sixel graphics that does
// not tell its own: small, so that the image stays inside the window.
constexpr CellPixels kAssumedCell{6, 12};

// The braille cell with every dot, which stands for all of them.
constexpr wchar_t kFullBraille = 0x28FF;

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

    // Before curses starts, so that it leaves these signals to us.
    arm_terminal_restore(STDIN_FILENO, STDOUT_FILENO);
    std::string typed = choose_graphics_output();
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
    if (has_colors() && start_color() == OK) {
        // Pair 0, the terminal's own colours, is left for what lies outside
        // the PC's screen; it also spares every update the bytes that set
        // white on black again at its end.
        use_default_colors();
        pairs_ = COLOR_PAIRS;
        depth_ = colour_depth_for(COLORS, pairs_);
        for (const ColourPair& pair : colour_pairs(depth_, pairs_))
            init_pair(pair.pair, pair.foreground, pair.background);
        border_pair_ = cell_colour(kBorderAttr, depth_, pairs_).pair;
    }
    glyphs_ = make_glyph_table(unicode_, fits_one_column);
    charset_ =
        unicode_ && fits_one_column(kFullBraille) ? RenderCharset::kBraille : RenderCharset::kAscii;
    set_terminal_reset_sequence(terminfo_reset_sequence());
    // Keys typed while the terminal was asked come first, as typed.
    for (auto ch = typed.rbegin(); ch != typed.rend(); ++ch)
        ungetch(static_cast<unsigned char>(*ch));
    shown_valid_ = false;
    too_small_ = false;
    cursor_state_ = -1;
    return true;
}

std::string TerminalFrontEnd::choose_graphics_output() {
    output_ = GraphicsOutput::kCells;
    GraphicsChoice choice = graphics_choice(std::getenv(kGraphicsVariable));
    if (choice == GraphicsChoice::kCells) return {};
    TerminalReplies replies = ask_terminal(STDIN_FILENO, STDOUT_FILENO, kReplyWaitMs);
    cell_ = replies.cell;
    if (choice == GraphicsChoice::kSixel) {
        output_ = GraphicsOutput::kSixel;
        // A terminal that keeps its cell size to itself may still tell its
        // window's pixels; failing that, a small cell keeps the image inside.
        winsize size{};
        if (!cell_.known() && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
            size.ws_row > 0)
            cell_ = CellPixels{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
        if (!cell_.known()) cell_ = kAssumedCell;
    } else if (replies.sixel && cell_.known()) {
        output_ = GraphicsOutput::kSixel;
    }
    return replies.typed;
}

void TerminalFrontEnd::stop() {
    if (screen_ == nullptr) return;
    curs_set(1);
    endwin();
    unchain_resize_signal();
    delscreen(screen_);
    screen_ = nullptr;
    disarm_terminal_restore();
}

// --- Showing the screen ------------------------------------------------------

TerminalFrontEnd::View TerminalFrontEnd::view_of(const Machine& machine, int lines,
                                                 int columns) const {
    View view;
    view.lines = lines;
    view.columns = columns;
    view.graphics = machine.graphics_mode();
    if (view.graphics) {
        view.video_mode = machine.video_mode();
        view.colour_select = machine.colour_select_register();
    }
    return view;
}

void TerminalFrontEnd::render(const Machine& machine) {
    if (screen_ == nullptr) return;
    int lines = 0, columns = 0;
    getmaxyx(stdscr, lines, columns);
    int rows = visible_screen_rows(lines, columns);
    if (rows == 0) {
        if (!too_small_) show_enlarge_request(columns);
        too_small_ = true;
        return;
    }
    View view = view_of(machine, lines, columns);
    if (too_small_ || !shown_valid_ || view != shown_view_) {
        too_small_ = false;
        shown_valid_ = false;
        shown_view_ = view;
        sixel_.reset();
        if (output_ == GraphicsOutput::kSixel) {
            if (view.graphics) sixel_ = sixel_layout(lines, columns, cell_);
            // Only clearing the whole terminal takes images off it.
            clearok(curscr, TRUE);
        }
        // Everything around the PC's picture is black and blank, as the
        // border of its monitor.
        wbkgdset(stdscr, static_cast<chtype>(' ') | COLOR_PAIR(border_pair_));
        erase();
    }
    std::string image;
    if (view.graphics && sixel_) {
        image = changed_sixel_bands(machine);
    } else if (view.graphics) {
        draw_changed_graphics(machine, lines, columns);
    } else {
        origin_ = centred_origin(lines, columns, rows, kScreenCols);
        draw_changed_cells(machine, rows);
    }
    place_cursor(machine, rows);
    refresh();
    if (!image.empty()) send_image(image);
}

std::string TerminalFrontEnd::changed_sixel_bands(const Machine& machine) {
    const auto& page = machine.graphics_page();
    if (shown_valid_ && page == shown_page_) return {};
    std::array<Rgb, 4> colours{};
    std::array<int, 4> pc_colours =
        graphics_pc_colours(machine.video_mode(), machine.colour_select_register());
    for (int i = 0; i < 4; ++i)
        colours[i] = kCgaColours[pc_colours[i]];
    std::string image = shown_valid_ ? sixel_changes(shown_page_, page, colours, *sixel_)
                                     : sixel_frame(page, colours, *sixel_);
    shown_page_ = page;
    shown_valid_ = true;
    return image;
}

void TerminalFrontEnd::send_image(const std::string& image) {
    // Straight to the terminal, behind what curses has sent; then the
    // cursor goes back where curses believes it is.
    int row = 0, col = 0;
    getyx(curscr, row, col);
    std::string bytes =
        image + "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
    std::string_view rest = bytes;
    while (!rest.empty()) {
        ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // a terminal that has gone takes nothing more
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TerminalFrontEnd::draw_changed_cells(const Machine& machine, int rows) {
    cchar_t run[kScreenCols];
    for (int row = 0; row < rows; ++row) {
        int start = -1;
        for (int col = 0; col <= kScreenCols; ++col) {
            bool changed = false;
            if (col < kScreenCols) {
                const Cell& wanted = machine.cell(row, col);
                Cell& shown = shown_[row * kScreenCols + col];
                changed = !shown_valid_ || wanted != shown;
                if (changed) {
                    if (start < 0) start = col;
                    CellColour colour = cell_colour(wanted.attr, depth_, pairs_);
                    attr_t attrs = A_NORMAL;
                    if (colour.bold) attrs |= A_BOLD;
                    if (colour.blink) attrs |= A_BLINK;
                    if (colour.reverse) attrs |= A_REVERSE;
                    wchar_t text[2] = {glyphs_[wanted.ch], 0};
                    setcchar(&run[col - start], text, attrs, colour.pair, nullptr);
                    shown = wanted;
                }
            }
            if (!changed && start >= 0) {
                mvadd_wchnstr(origin_.row + row, origin_.col + start, run, col - start);
                start = -1;
            }
        }
    }
    shown_valid_ = true;
}

void TerminalFrontEnd::draw_changed_graphics(const Machine& machine, int lines, int columns) {
    const auto& page = machine.graphics_page();
    // Most polls find the page as it was: nothing to render.
    if (shown_valid_ && page == shown_page_) return;
    int rows = std::min(lines, kRenderMaxRows);
    int cols = std::min(columns, kRenderMaxColumns);
    origin_ = centred_origin(lines, columns, rows, cols);
    RenderedGrid grid = render_graphics_page(page, machine.font_texts(), rows, cols, charset_);

    CellColour colours[4];
    for (int colour = 0; colour < 4; ++colour) {
        std::uint8_t attr =
            graphics_colour_attr(colour, machine.colour_select_register(), machine.video_mode());
        colours[colour] = cell_colour(attr, depth_, pairs_);
    }
    std::vector<cchar_t> run(static_cast<std::size_t>(cols));
    for (int row = 0; row < rows; ++row) {
        int start = -1;
        // A blank looks the same in any foreground: it takes the one of the
        // dots before it, so that the terminal is not told colours for it.
        int blank_colour = 1;
        for (int col = 0; col <= cols; ++col) {
            bool changed = false;
            if (col < cols) {
                const RenderedCell& wanted = grid[row][col];
                if (wanted.colour != 0) blank_colour = wanted.colour & 3;
                changed = !shown_valid_ || wanted != shown_grid_[row][col];
                if (changed) {
                    if (start < 0) start = col;
                    const CellColour& colour =
                        colours[wanted.colour != 0 ? wanted.colour & 3 : blank_colour];
                    attr_t attrs = colour.bold ? A_BOLD : A_NORMAL;
                    wchar_t text[2] = {static_cast<wchar_t>(wanted.ch), 0};
                    setcchar(&run[col - start], text, attrs, colour.pair, nullptr);
                }
            }
            if (!changed && start >= 0) {
                mvadd_wchnstr(origin_.row + row, origin_.col + start, run.data(), col - start);
                start = -1;
            }
        }
    }
    shown_grid_ = std::move(grid);
    shown_page_ = page;
    shown_valid_ = true;
}

void TerminalFrontEnd::place_cursor(const Machine& machine, int rows) {
    bool visible = !machine.graphics_mode() && machine.cursor_visible() &&
                   machine.cursor_row() < rows && machine.cursor_col() < kScreenCols;
    // A hidden cursor may be left wherever the last change put it.
    leaveok(stdscr, visible ? FALSE : TRUE);
    if (visible) move(origin_.row + machine.cursor_row(), origin_.col + machine.cursor_col());
    int state = visible ? 1 : 0;
    if (state != cursor_state_) {
        curs_set(state);
        cursor_state_ = state;
    }
}

void TerminalFrontEnd::show_enlarge_request(int columns) {
    wbkgdset(stdscr, ' ');
    erase();
    attrset(A_NORMAL);
    // Broken at blanks to the window's width, so that even a narrow one shows it whole.
    std::string request = kEnlargeRequest;
    int row = 0;
    while (!request.empty() && row < LINES) {
        std::size_t take = request.size();
        if (take > static_cast<std::size_t>(columns)) {
            std::size_t blank = request.rfind(' ', static_cast<std::size_t>(columns));
            take = blank == std::string::npos || blank == 0 ? static_cast<std::size_t>(columns)
                                                            : blank;
        }
        mvaddnstr(row++, 0, request.c_str(), static_cast<int>(take));
        request.erase(0, take);
        while (!request.empty() && request.front() == ' ')
            request.erase(0, 1);
    }
    leaveok(stdscr, TRUE);
    if (cursor_state_ != 0) {
        curs_set(0);
        cursor_state_ = 0;
    }
    refresh();
}

void TerminalFrontEnd::present(const Machine& machine) {
    render(machine);
}

// --- Reading the keyboard ----------------------------------------------------

TerminalFrontEnd::Input TerminalFrontEnd::read_input(Machine& machine, bool interrupt_pending) {
    // Never blocks: what curses holds already (the rest of a sequence) or
    // what the terminal has sent; a lone Esc still waits its ESCDELAY.
    wtimeout(stdscr, 0);
    wint_t ch = 0;
    int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) return Input::kNone;
    KeyMeaning meaning;
    if (kind == KEY_CODE_YES) {
        if (ch == KEY_RESIZE) {
            shown_valid_ = false;
            too_small_ = false;
            render(machine);
            return Input::kOther;
        }
        meaning = translate_curses_key(static_cast<int>(ch));
    } else {
        meaning = translate_character(static_cast<wchar_t>(ch), unicode_);
    }
    if (meaning.interrupt) {
        // One already pending is one the machine is answering (its dialogue
        // is up, the interrupt ignored meanwhile): this one changes nothing.
        if (interrupt_pending) return Input::kOther;
        Machine::request_interrupt();
        return Input::kForMachine;
    }
    // Nobody can see what a key would do while the request to enlarge is shown.
    if (meaning.key == 0 || too_small_) return Input::kOther;
    machine.push_key(meaning.key);
    return Input::kForMachine;
}

bool TerminalFrontEnd::read_ready_input(Machine& machine, bool interrupt_pending, bool one_key) {
    bool for_machine = false;
    for (int i = 0; i < kMaxKeysPerPoll; ++i) {
        Input input = read_input(machine, interrupt_pending);
        if (input == Input::kNone) break;
        for_machine = for_machine || input == Input::kForMachine;
        if (for_machine && one_key) break;
    }
    return for_machine;
}

bool TerminalFrontEnd::wait_until(Machine& machine, std::optional<Clock::time_point> deadline) {
    if (screen_ == nullptr) return false;
    // An interrupt already pending here is one the machine has chosen not
    // to answer yet (its dialogue is running): it must not end the wait.
    bool interrupt_pending = Machine::interrupt_requested();
    render(machine);
    for (;;) {
        // A key wait takes one key: the others stay typed ahead in the
        // terminal, where a program that discards its pending keys leaves
        // them, as it always has.
        bool for_machine = read_ready_input(machine, interrupt_pending, !deadline);
        if (!too_small_) {
            if (for_machine && !deadline) return true;
            if (!interrupt_pending && Machine::interrupt_requested()) return true;
        }
        int timeout_ms = -1;
        if (deadline) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return true;
            timeout_ms = static_cast<int>(left.count());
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

void TerminalFrontEnd::follow_terminal_size(Machine& machine) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return;
    int lines = 0, columns = 0;
    getmaxyx(stdscr, lines, columns);
    if (size.ws_row == lines && size.ws_col == columns) return;
    resize_term(size.ws_row, size.ws_col);
    shown_valid_ = false;
    too_small_ = false;
    render(machine);
}

bool TerminalFrontEnd::wait_for_input(Machine& machine) {
    return wait_until(machine, std::nullopt);
}

bool TerminalFrontEnd::rest(Machine& machine, int milliseconds) {
    return wait_until(machine, Clock::now() + std::chrono::milliseconds(milliseconds));
}

bool TerminalFrontEnd::poll_input(Machine& machine) {
    if (screen_ == nullptr) return false;
    // A computation that polls in a tight loop reaches the terminal no
    // more often than this.
    auto now = Clock::now();
    if (now - last_poll_ < kPollInterval) return true;
    last_poll_ = now;
    render(machine);
    read_ready_input(machine, Machine::interrupt_requested(), false);
    return wait_for_terminal(STDIN_FILENO, 0) != InputEvent::kLost;
}

void TerminalFrontEnd::tone(int, int) {
    if (screen_ != nullptr) beep();
}

}  // namespace tvx
