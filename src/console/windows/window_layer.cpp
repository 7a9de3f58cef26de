// The window stack. Every shown window keeps in `saved` the cells beneath its
// frame; hiding a window exchanges the frame's cells with that buffer, so the
// buffer then holds the window's own contents and showing it exchanges them
// back. A window's shadow is taken off when the window is hidden (its cells
// put back) and recorded afresh when it is shown, so that hiding the windows
// from the top down always unwinds the screen exactly, shadows included, and
// showing them again from the bottom up rebuilds it over whatever changed
// underneath (a window closed from the middle of the stack).
#include "console/windows/window_layer.h"

#include <algorithm>
#include <array>
#include <new>

#include "console/windows/frame_glyphs.h"

namespace tvx {
namespace {

// Where each shadow kind falls: the frame moved by these rows and columns;
// the shadow is the part of the moved frame that lies outside the frame.
struct ShadowOffset {
    int rows, cols;
};
constexpr std::array<ShadowOffset, 9> kShadowOffsets = {{
    {0, 0},    // 0: no shadow
    {1, 2},    // 1: below and to the right (the program's)
    {1, 0},    // 2: below
    {1, -2},   // 3: below and to the left
    {0, -2},   // 4: to the left
    {-1, -2},  // 5: above and to the left
    {-1, 0},   // 6: above
    {-1, 2},   // 7: above and to the right
    {0, 2},    // 8: to the right
}};

bool on_screen(int row, int col) {
    return row >= 0 && row <= kLastScreenRow && col >= 0 && col < kScreenCols;
}

bool inside_frame(const TextWindow& window, int row, int col) {
    return row >= window.top && row < window.top + window.rows && col >= window.left &&
           col < window.left + window.cols;
}

// The cells of a window's shadow, or none when any of them would fall off the screen.
std::vector<WindowShadow::SavedCell> shadow_cells(const TextWindow& window) {
    std::vector<WindowShadow::SavedCell> cells;
    if (window.shadow_kind <= 0 || window.shadow_kind >= static_cast<int>(kShadowOffsets.size()))
        return cells;
    const ShadowOffset offset = kShadowOffsets[static_cast<std::size_t>(window.shadow_kind)];
    for (int r = 0; r < window.rows; ++r) {
        for (int c = 0; c < window.cols; ++c) {
            int row = window.top + r + offset.rows, col = window.left + c + offset.cols;
            if (inside_frame(window, row, col)) continue;
            if (!on_screen(row, col)) return {};
            cells.push_back({row, col, Cell{}});
        }
    }
    return cells;
}

// Writes text on one row from column start, only where it falls inside the frame.
void write_frame_text(Machine& machine, const TextWindow& window, int row, int start,
                      const std::string& text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        int col = start + static_cast<int>(i);
        if (col < window.left || col >= window.left + window.cols) continue;
        machine.cell(row, col) = Cell{static_cast<std::uint8_t>(text[i]), attr};
    }
}

void draw_frame(Machine& machine, const TextWindow& window) {
    const FrameGlyphs& glyphs = window.border == FrameKind::kSingle ? kSingleFrame : kDoubleFrame;
    std::uint8_t attr = make_attr(window.border_fg, window.border_bg);
    int bottom = window.top + window.rows - 1, right = window.left + window.cols - 1;
    for (int col = window.left + 1; col < right; ++col) {
        machine.cell(window.top, col) = Cell{glyphs.horizontal, attr};
        machine.cell(bottom, col) = Cell{glyphs.horizontal, attr};
    }
    for (int row = window.top + 1; row < bottom; ++row) {
        machine.cell(row, window.left) = Cell{glyphs.vertical, attr};
        machine.cell(row, right) = Cell{glyphs.vertical, attr};
    }
    machine.cell(window.top, window.left) = Cell{glyphs.top_left, attr};
    machine.cell(window.top, right) = Cell{glyphs.top_right, attr};
    machine.cell(bottom, window.left) = Cell{glyphs.bottom_left, attr};
    machine.cell(bottom, right) = Cell{glyphs.bottom_right, attr};
}

// A title centred on a border row by integer division; one longer than the
// frame starts left of it, and only its part over the frame is drawn, since
// cells outside the frame would not come back when the window closes.
void draw_title(Machine& machine, const TextWindow& window, int row, const std::string& title,
                int fg, int bg) {
    if (title.empty()) return;
    int start = window.left + (window.cols - static_cast<int>(title.size())) / 2;
    write_frame_text(machine, window, row, start, title, make_attr(fg, bg));
}

}  // namespace

WindowLayer::WindowLayer(Machine& machine) : machine_(machine) {}

WindowLayer::~WindowLayer() = default;

void WindowLayer::windows_init() {
    shadow_style_ = ShadowStyle{};
    shadows_active_ = false;
}

void WindowLayer::set_shadow(int kind, int fg, int bg, int character) {
    shadow_style_ = ShadowStyle{kind, fg, bg, character};
    shadows_active_ = true;
}

bool WindowLayer::is_open(const TextWindow* window) const {
    return window != nullptr && std::any_of(windows_.begin(), windows_.end(),
                                            [window](const std::unique_ptr<TextWindow>& w) {
                                                return w.get() == window;
                                            });
}

TextWindow* WindowLayer::win_open(const WindowPlace& place, const WindowStyle& style,
                                  const char* title, const char* foot) {
    const int top = place.top, left = place.left;
    const bool framed = style.frame != FrameKind::kNone;
    int frame = framed ? 2 : 0;
    int rows = place.interior_rows + frame, cols = place.interior_cols + frame;
    // the frame must lie on the screen and hold at least one interior cell
    if (place.interior_rows < 1 || place.interior_cols < 1 || !on_screen(top, left) ||
        !on_screen(top + rows - 1, left + cols - 1))
        return nullptr;

    std::unique_ptr<TextWindow> owned;
    try {
        owned = std::make_unique<TextWindow>();
        owned->saved.resize(static_cast<std::size_t>(rows * cols));
        owned->title = title != nullptr ? title : "";
        owned->foot = foot != nullptr ? foot : "";
        windows_.reserve(windows_.size() + 1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    TextWindow& window = *owned;
    windows_.push_back(std::move(owned));

    auto narrow = [](int value) { return static_cast<std::int16_t>(value); };
    window.top = narrow(top);
    window.left = narrow(left);
    window.rows = narrow(rows);
    window.cols = narrow(cols);
    window.text_fg = narrow(style.text.fg);
    window.text_bg = narrow(style.text.bg);
    window.border = style.frame;
    window.border_fg = narrow(style.frame_colours.fg);
    window.border_bg = narrow(style.frame_colours.bg);
    window.title_fg = narrow(style.title_colours.fg);
    window.title_bg = narrow(style.title_colours.bg);
    window.foot_fg = narrow(style.foot_colours.fg);
    window.foot_bg = narrow(style.foot_colours.bg);
    window.last_row = narrow(framed ? top + rows - 2 : top + rows - 1);
    window.last_col = narrow(framed ? left + cols - 2 : left + cols - 1);
    if (shadows_active_) {
        window.shadow_kind = narrow(shadow_style_.kind);
        window.shadow_attr = make_attr(shadow_style_.fg, shadow_style_.bg);
        window.shadow_character = static_cast<std::uint8_t>(shadow_style_.character);
    }

    // The frame's cells are drawn straight into text memory, so the hardware
    // cursor is left where it was.
    link_on_top(window);
    std::uint8_t text_attr = make_attr(style.text.fg, style.text.bg);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Cell& screen = machine_.cell(top + r, left + c);
            window.saved[static_cast<std::size_t>(r * cols + c)] = screen;
            screen = Cell{' ', text_attr};
        }
    }
    if (framed) {
        draw_frame(machine_, window);
        draw_title(machine_, window, top, window.title, style.title_colours.fg,
                   style.title_colours.bg);
        draw_title(machine_, window, top + rows - 1, window.foot, style.foot_colours.fg,
                   style.foot_colours.bg);
    }
    draw_shadow(window);
    return &window;
}

TextWindow* WindowLayer::win_reopen(TextWindow*& slot, const WindowPlace& place,
                                    const WindowStyle& style, const char* title, const char* foot) {
    if (is_open(slot)) win_close(slot);
    slot = win_open(place, style, title, foot);
    return slot;
}

std::size_t WindowLayer::held_bytes() const {
    std::size_t bytes = windows_.capacity() * sizeof(windows_[0]);
    for (const std::unique_ptr<TextWindow>& window : windows_) {
        bytes += sizeof(TextWindow) + window->saved.capacity() * sizeof(Cell) +
                 window->title.capacity() + window->foot.capacity();
        if (window->shadow)
            bytes += sizeof(WindowShadow) +
                     window->shadow->covered.capacity() * sizeof(WindowShadow::SavedCell);
    }
    return bytes;
}

// Hides the windows above from the top down, hides and unlinks this one,
// then shows the others again from the bottom up: the screen is then as if
// the window had never been opened.
void WindowLayer::take_out_of_stack(TextWindow& window) {
    std::vector<TextWindow*> above;  // bottom-up
    for (TextWindow* w = window.above; w != nullptr; w = w->above)
        above.push_back(w);
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        hide(**it);
    hide(window);
    unlink(window);
    for (TextWindow* w : above)
        show(*w);
}

int WindowLayer::win_close(TextWindow* window) {
    if (!is_open(window)) return -1;
    if (window->on_stack) take_out_of_stack(*window);
    windows_.erase(
        std::find_if(windows_.begin(), windows_.end(),
                     [window](const std::unique_ptr<TextWindow>& w) { return w.get() == window; }));
    return 0;
}

int WindowLayer::win_activate(TextWindow* window) {
    if (!is_open(window)) return -1;
    if (!window->on_stack) {  // toggled away: shown again on top
        link_on_top(*window);
        show(*window);
        return 0;
    }
    if (window == top_) return 0;
    take_out_of_stack(*window);
    link_on_top(*window);
    show(*window);
    return 0;
}

int WindowLayer::win_toggle(TextWindow* window) {
    if (!is_open(window)) return -1;
    if (window->on_stack) {
        if (window != top_) win_activate(window);
        hide(*window);
        unlink(*window);
    } else {
        link_on_top(*window);
        show(*window);
    }
    return 0;
}

int WindowLayer::win_clear(TextWindow* window) {
    if (window == nullptr || window != top_) return -1;
    if (machine_.scroll_up(window->first_row(), window->first_col(), window->last_row,
                           window->last_col, 0, make_attr(window->text_fg, window->text_bg)) != 0)
        return -1;
    window->cur_row = 0;
    window->cur_col = 0;
    return 0;
}

void WindowLayer::win_goto(int row, int col) {
    if (top_ == nullptr) return;
    top_->cur_row = static_cast<std::int16_t>(row);
    top_->cur_col = static_cast<std::int16_t>(col);
}

void WindowLayer::exchange(TextWindow& window) {
    for (int r = 0; r < window.rows; ++r) {
        for (int c = 0; c < window.cols; ++c) {
            std::swap(machine_.cell(window.top + r, window.left + c),
                      window.saved[static_cast<std::size_t>(r * window.cols + c)]);
        }
    }
}

void WindowLayer::hide(TextWindow& window) {
    remove_shadow(window);
    exchange(window);
}

void WindowLayer::show(TextWindow& window) {
    exchange(window);
    draw_shadow(window);
}

void WindowLayer::draw_shadow(TextWindow& window) {
    std::vector<WindowShadow::SavedCell> cells = shadow_cells(window);
    if (cells.empty()) return;
    auto shadow = std::make_unique<WindowShadow>();
    for (WindowShadow::SavedCell& saved : cells) {
        Cell& screen = machine_.cell(saved.row, saved.col);
        saved.cell = screen;
        // character 0: the characters stay, only their colours darken
        screen.attr = window.shadow_attr;
        if (window.shadow_character != 0) screen.ch = window.shadow_character;
    }
    shadow->covered = std::move(cells);
    window.shadow = std::move(shadow);
}

void WindowLayer::remove_shadow(TextWindow& window) {
    if (!window.shadow) return;
    for (const WindowShadow::SavedCell& saved : window.shadow->covered)
        machine_.cell(saved.row, saved.col) = saved.cell;
    window.shadow.reset();
}

void WindowLayer::link_on_top(TextWindow& window) {
    window.below = top_;
    window.above = nullptr;
    if (top_ != nullptr) top_->above = &window;
    top_ = &window;
    window.on_stack = true;
}

void WindowLayer::unlink(TextWindow& window) {
    if (window.below != nullptr) window.below->above = window.above;
    if (window.above != nullptr) window.above->below = window.below;
    if (top_ == &window) top_ = window.below;
    window.above = window.below = nullptr;
    window.on_stack = false;
}

}  // namespace tvx
