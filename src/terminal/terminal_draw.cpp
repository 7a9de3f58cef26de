// Showing the machine, all of it written past curses by one CellWriter:
// the text screen and the graphics page as cells, or the page as sixel
// images. Each showing draws only what changed since the last; a change
// of view or of the terminal's size clears the terminal and draws
// everything again.
#include <curses.h>

#include <algorithm>
#include <string>

#include "pc/cga_colours.h"
#include "terminal/cell_output.h"
#include "terminal/terminal_front_end.h"

namespace tvx {
namespace {

// The cells around the PC's picture: blank on black, as the border of its
// monitor.
constexpr std::uint8_t kBorderAttr = make_attr(7, 0);

// Two cells that look the same on the screen: blanks need only agree in
// their background.
bool looks_alike(const CellLook& a, const CellLook& b) {
    bool blank_a = a.ch == U' ' && !a.reverse, blank_b = b.ch == U' ' && !b.reverse;
    if (blank_a && blank_b) return a.background == b.background;
    return a == b;
}

}  // namespace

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

void TerminalFrontEnd::invalidate() {
    shown_valid_ = false;
    too_small_ = false;
    clear_pending_ = true;
}

CellLook TerminalFrontEnd::blank_look() const {
    return text_cell_look(U' ', kBorderAttr, depth_);
}

void TerminalFrontEnd::render(const Machine& machine) {
    if (screen_ == nullptr) return;
    int lines = 0, columns = 0;
    getmaxyx(stdscr, lines, columns);
    int rows = visible_screen_rows(lines, columns);
    if (rows == 0) {
        if (!too_small_) show_enlarge_request(lines, columns);
        too_small_ = true;
        return;
    }
    View view = view_of(machine, lines, columns);
    // The first plot waits for the terminal to say whether it draws sixel.
    if (view.graphics) wait_for_replies();
    if (too_small_ || view != shown_view_) invalidate();
    if (!shown_valid_) {
        shown_view_ = view;
        sixel_.reset();
        if (view.graphics && output_ == GraphicsOutput::kSixel)
            sixel_ = sixel_layout(lines, columns, cell_, sixel_limit_);
        // Images and reflowed lines leave only with a clear.
        if (clear_pending_) writer_.clear(blank_look());
        clear_pending_ = false;
    }
    std::string image;
    if (view.graphics && sixel_) {
        image = changed_sixel_image(machine);
    } else if (view.graphics) {
        draw_changed_graphics(machine, lines, columns);
    } else {
        origin_ = centred_origin(lines, columns, rows, kScreenCols);
        draw_changed_cells(machine, rows);
    }
    std::string bytes = writer_.take();
    if (!bytes.empty() || !image.empty()) repainted_after_resize_ = false;
    if (!image.empty()) {
        bytes += image;
        // the image leaves the cursor where the terminal's rules put it
        writer_.forget();
    }
    bytes += place_cursor(machine, rows);
    bytes += writer_.take();
    send_direct(bytes);
}

std::string TerminalFrontEnd::changed_sixel_image(const Machine& machine) {
    const auto& page = machine.graphics_page();
    if (shown_valid_ && page == shown_page_) return {};
    std::array<Rgb, 4> colours =
        graphics_colours(shown_view_.video_mode, shown_view_.colour_select);
    std::string image = shown_valid_ ? sixel_changes(shown_page_, page, colours, *sixel_)
                                     : sixel_frame(page, colours, *sixel_);
    shown_page_ = page;
    shown_valid_ = true;
    return image;
}

void TerminalFrontEnd::draw_changed_graphics(const Machine& machine, int lines, int columns) {
    const auto& page = machine.graphics_page();
    // Most polls find the page as it was: nothing to render.
    if (shown_valid_ && page == shown_page_) return;
    int rows = std::min(lines, kRenderMaxRows);
    int cols = std::min(columns, kRenderMaxColumns);
    origin_ = centred_origin(lines, columns, rows, cols);
    RenderedGrid grid = render_graphics_page(page, machine.font_texts(), rows, cols, charset_);
    GraphicsLooks looks = graphics_looks(
        graphics_pc_colours(shown_view_.video_mode, shown_view_.colour_select), depth_);
    CellLook blank = blank_look();
    std::vector<CellLook> row_looks(static_cast<std::size_t>(cols));
    std::vector<bool> changed(static_cast<std::size_t>(cols));
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            row_looks[col] = graphics_cell_look(grid[row][col], looks);
            changed[col] = shown_valid_ ? grid[row][col] != shown_grid_[row][col]
                                        : !looks_alike(row_looks[col], blank);
        }
        writer_.write_row(origin_.row + row, origin_.col, row_looks, changed);
    }
    shown_grid_ = std::move(grid);
    shown_page_ = page;
    shown_valid_ = true;
}

void TerminalFrontEnd::draw_changed_cells(const Machine& machine, int rows) {
    CellLook blank = blank_look();
    std::vector<CellLook> row_looks(kScreenCols);
    std::vector<bool> changed(kScreenCols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kScreenCols; ++col) {
            const Cell& wanted = machine.cell(row, col);
            Cell& shown = shown_[row * kScreenCols + col];
            row_looks[col] =
                text_cell_look(static_cast<char32_t>(glyphs_[wanted.ch]), wanted.attr, depth_);
            changed[col] = shown_valid_ ? wanted != shown : !looks_alike(row_looks[col], blank);
            shown = wanted;
        }
        writer_.write_row(origin_.row + row, origin_.col, row_looks, changed);
    }
    shown_valid_ = true;
}

std::string TerminalFrontEnd::place_cursor(const Machine& machine, int rows) {
    bool visible = !machine.graphics_mode() && machine.cursor_visible() &&
                   machine.cursor_row() < rows && machine.cursor_col() < kScreenCols;
    // A hidden cursor may be left wherever the last change put it.
    if (visible) {
        writer_.move_cursor(origin_.row + machine.cursor_row(), origin_.col + machine.cursor_col());
    }
    std::string bytes = writer_.take();
    int state = visible ? 1 : 0;
    if (state != cursor_state_) {
        bytes += visible ? cursor_strings_.show : cursor_strings_.hide;
        cursor_state_ = state;
    }
    return bytes;
}

void TerminalFrontEnd::show_enlarge_request(int lines, int columns) {
    CellLook plain;  // the terminal's own colours
    writer_.clear(plain);
    // Broken at blanks to the window's width, so that even a narrow one shows it whole.
    std::string request = kEnlargeRequest;
    int row = 0;
    while (!request.empty() && row < lines) {
        std::size_t take = request.size();
        if (take > static_cast<std::size_t>(columns)) {
            std::size_t blank = request.rfind(' ', static_cast<std::size_t>(columns));
            take = blank == std::string::npos || blank == 0 ? static_cast<std::size_t>(columns)
                                                            : blank;
        }
        std::vector<CellLook> cells(take, plain);
        for (std::size_t i = 0; i < take; ++i)
            cells[i].ch = static_cast<unsigned char>(request[i]);
        writer_.write_row(row++, 0, cells, std::vector<bool>(take, true));
        request.erase(0, take);
        while (!request.empty() && request.front() == ' ')
            request.erase(0, 1);
    }
    std::string bytes = writer_.take();
    if (cursor_state_ != 0) {
        bytes += cursor_strings_.hide;
        cursor_state_ = 0;
    }
    send_direct(bytes);
    // whatever comes next starts from a clear
    clear_pending_ = true;
    shown_valid_ = false;
}

void TerminalFrontEnd::present(const Machine& machine) {
    render(machine);
}

}  // namespace tvx
