// Showing the machine: the text screen through curses, the graphics page
// as cells written straight to the terminal or as sixel images. All three
// draw only what changed since the last showing; a change of view or of
// the terminal's size draws everything again on a cleared terminal.
#include <curses.h>

#include <algorithm>
#include <string>

#include "pc/cga_colours.h"
#include "terminal/cell_output.h"
#include "terminal/changed_runs.h"
#include "terminal/terminal_front_end.h"

namespace tvx {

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

void TerminalFrontEnd::invalidate(bool clear_terminal) {
    shown_valid_ = false;
    too_small_ = false;
    clear_pending_ = clear_pending_ || clear_terminal;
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
    // The first plot waits for the terminal to say whether it draws sixel.
    if (view.graphics) wait_for_replies();
    // Images and cells written past curses leave only with a clear.
    if (too_small_ || view != shown_view_) invalidate(true);
    if (!shown_valid_) {
        shown_view_ = view;
        sixel_.reset();
        if (view.graphics && output_ == GraphicsOutput::kSixel)
            sixel_ = sixel_layout(lines, columns, cell_);
        // Everything around the PC's picture is black and blank, as the
        // border of its monitor.
        wbkgdset(stdscr, static_cast<chtype>(' ') | COLOR_PAIR(border_pair_));
        erase();
        if (clear_pending_) clearok(curscr, TRUE);
        clear_pending_ = false;
    }
    std::string direct;
    if (view.graphics && sixel_) {
        direct = changed_sixel_image(machine);
    } else if (view.graphics) {
        direct = changed_graphics_cells(machine, lines, columns);
    } else {
        origin_ = centred_origin(lines, columns, rows, kScreenCols);
        draw_changed_cells(machine, rows);
    }
    place_cursor(machine, rows);
    refresh();
    send_direct(direct);
}

std::string TerminalFrontEnd::changed_sixel_image(const Machine& machine) {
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

std::string TerminalFrontEnd::changed_graphics_cells(const Machine& machine, int lines,
                                                     int columns) {
    const auto& page = machine.graphics_page();
    // Most polls find the page as it was: nothing to render.
    if (shown_valid_ && page == shown_page_) return {};
    int rows = std::min(lines, kRenderMaxRows);
    int cols = std::min(columns, kRenderMaxColumns);
    origin_ = centred_origin(lines, columns, rows, cols);
    RenderedGrid grid = render_graphics_page(page, machine.font_texts(), rows, cols, charset_);
    CellPalette palette = cell_palette(
        graphics_pc_colours(machine.video_mode(), machine.colour_select_register()), depth_);
    std::string bytes =
        changed_cell_bytes(shown_valid_ ? &shown_grid_ : nullptr, grid, origin_, palette);
    shown_grid_ = std::move(grid);
    shown_page_ = page;
    shown_valid_ = true;
    return bytes;
}

void TerminalFrontEnd::draw_changed_cells(const Machine& machine, int rows) {
    cchar_t run[kScreenCols];
    for_each_changed_run(
        rows, kScreenCols,
        [&](int row, int col) {
            return !shown_valid_ || machine.cell(row, col) != shown_[row * kScreenCols + col];
        },
        [&](int row, int first, int end) {
            for (int col = first; col < end; ++col) {
                const Cell& wanted = machine.cell(row, col);
                CellColour colour = cell_colour(wanted.attr, depth_, pairs_);
                attr_t attrs = A_NORMAL;
                if (colour.bold) attrs |= A_BOLD;
                if (colour.blink) attrs |= A_BLINK;
                if (colour.reverse) attrs |= A_REVERSE;
                wchar_t text[2] = {glyphs_[wanted.ch], 0};
                setcchar(&run[col - first], text, attrs, colour.pair, nullptr);
                shown_[row * kScreenCols + col] = wanted;
            }
            mvadd_wchnstr(origin_.row + row, origin_.col + first, run, end - first);
        });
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
    clearok(curscr, TRUE);
    refresh();
}

void TerminalFrontEnd::present(const Machine& machine) {
    render(machine);
}

}  // namespace tvx
