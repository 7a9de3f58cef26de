// Framed text windows stacked on the 80x25 screen. Each window keeps the
// cells beneath its frame, so that closing or hiding it brings them back,
// and has its own cursor; only the top window takes output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "pc/pc_keys.h"
#include "pc/printf_format.h"

namespace tvx {

// The drop shadow of one shown window: the cells it covers as they were.
struct WindowShadow {
    struct SavedCell {
        int row, col;
        Cell cell;
    };
    std::vector<SavedCell> covered;
};

// The frame around a window's interior.
enum class FrameKind : std::int16_t { kNone, kSingle, kDouble };

// Foreground and background colour (CGA 0-15 and 0-7) of a part of a window.
struct WindowColours {
    int fg = 7, bg = 0;
};

// Where a window stands: the top-left cell of its frame and the size of its
// interior (the frame adds a row and a column on each side).
struct WindowPlace {
    int top = 0, left = 0;
    int interior_rows = 1, interior_cols = 1;
};

// How a window looks: its text, its frame and the colours of the frame and
// of the title and foot written on it.
struct WindowStyle {
    WindowColours text;
    FrameKind frame = FrameKind::kSingle;
    WindowColours frame_colours, title_colours, foot_colours;
};

// A single frame with text, frame, title and foot in one pair of colours.
constexpr WindowStyle single_frame(WindowColours colours) {
    return {colours, FrameKind::kSingle, colours, colours, colours};
}

// The program's windows: the whole screen inside one frame, and the looks
// its windows take, named by their colours.
inline constexpr WindowPlace kFullScreen{0, 0, 23, 78};
inline constexpr WindowStyle kWhiteOnBlue = single_frame({7, 1});   // start-up, menus
inline constexpr WindowStyle kBlackOnGreen = single_frame({0, 2});  // dialogues, analyses
inline constexpr WindowStyle kBlueOnCyan = single_frame({1, 3});    // data entry
inline constexpr WindowStyle kBlueOnWhite = single_frame({1, 7});   // the input mode question
inline constexpr WindowStyle kRedOnWhite = single_frame({4, 7});    // the regret analysis menu

struct TextWindow {
    std::int16_t top = 0, left = 0;
    std::int16_t rows = 0, cols = 0;  // outer size: the interior plus 2 with a border
    std::int16_t text_fg = 7, text_bg = 0;
    FrameKind border = FrameKind::kNone;
    std::int16_t border_fg = 7, border_bg = 0;
    std::int16_t title_fg = 7, title_bg = 0;
    std::int16_t foot_fg = 7, foot_bg = 0;
    std::int16_t cur_row = 0, cur_col = 0;    // relative to the interior's top-left cell
    std::int16_t last_row = 0, last_col = 0;  // screen limits of the interior
    std::string title, foot;
    std::vector<Cell> saved;  // rows x cols: what lies beneath the frame (or, hidden, the window)
    TextWindow* above = nullptr;
    TextWindow* below = nullptr;
    std::unique_ptr<WindowShadow> shadow;  // null when none is drawn
    bool on_stack = false;                 // linked and shown (false while toggled away)
    // The shadow style the window was opened with (kind 0: none), so that
    // showing it again paints the same shadow.
    std::int16_t shadow_kind = 0;
    std::uint8_t shadow_attr = 0, shadow_character = 0;

    bool framed() const { return border != FrameKind::kNone; }
    int first_row() const { return framed() ? top + 1 : top; }
    int first_col() const { return framed() ? left + 1 : left; }
    int interior_rows() const { return last_row - first_row() + 1; }
    int interior_cols() const { return last_col - first_col() + 1; }
};

class WindowLayer {
  public:
    explicit WindowLayer(Machine& machine);
    ~WindowLayer();
    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    // on: output breaks lines at blanks; off: output is clipped at the right edge
    bool wrap_mode = false;

    void windows_init();
    // kind 0 none, 1..8 the position (1: one row below, two columns right);
    // character 0 keeps the characters under the shadow.
    void set_shadow(int kind, int fg, int bg, int character);

    // Null when memory is short (nothing drawn).
    TextWindow* win_open(const WindowPlace& place, const WindowStyle& style, const char* title = "",
                         const char* foot = "");
    // Closes the window in slot, if one is open there, and opens the next one
    // into it: a screen that opens its window afresh each time it runs keeps
    // one window on the stack, not one a visit.
    TextWindow* win_reopen(TextWindow*& slot, const WindowPlace& place, const WindowStyle& style,
                           const char* title = "", const char* foot = "");
    int win_close(TextWindow* window);
    int win_activate(TextWindow* window);
    int win_toggle(TextWindow* window);
    int win_clear(TextWindow* window);
    void win_goto(int row, int col);
    // Formatted output at the window cursor: control characters move the
    // cursor, and lines break at blanks while wrap_mode is on.
    int win_printf(TextWindow* window, const char* format, ...) TVX_PRINTF(3, 4);
    // The characters as they are, control characters shown as glyphs.
    int win_put_raw(TextWindow* window, const char* format, ...) TVX_PRINTF(3, 4);
    // win_printf without formatting.
    int win_write(TextWindow* window, const std::string& text);
    // How many windows are open, shown or hidden, and the bytes they hold.
    std::size_t open_count() const { return windows_.size(); }
    std::size_t held_bytes() const;

    PcKey read_key() { return machine_.wait_key(); }
    int set_cursor_shape(int hidden, int start, int end);
    // Hides the hardware cursor, keeping its scan lines.
    void hide_cursor();
    int clear_to_end_of_screen(int fg, int bg);

    TextWindow* top() const { return top_; }
    bool is_open(const TextWindow* window) const;
    Machine& machine() { return machine_; }

  private:
    struct ShadowStyle {
        int kind = 0, fg = 0, bg = 0, character = 0;
    };

    void exchange(TextWindow& window);  // hide or show: swap the frame's cells with saved
    void hide(TextWindow& window);
    void show(TextWindow& window);
    void draw_shadow(TextWindow& window);
    void remove_shadow(TextWindow& window);
    void link_on_top(TextWindow& window);
    void unlink(TextWindow& window);
    void take_out_of_stack(TextWindow& window);

    Machine& machine_;
    ShadowStyle shadow_style_;
    bool shadows_active_ = false;
    TextWindow* top_ = nullptr;
    std::vector<std::unique_ptr<TextWindow>> windows_;  // every open window, shown or hidden
};

}  // namespace tvx
