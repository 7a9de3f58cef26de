// Output into the top window at its own cursor. Text is walked as runs of
// characters to show, separated by the control characters that move the
// cursor. Before a run is written the layer looks where the line runs out:
// the line is broken at the last blank up to that point (the blank dropped),
// a run without a blank starts on a new line unless the cursor already is at
// column 0, and a word longer than a line is cut at the right edge. The
// cursor may be left one row below the interior (after a final new line) or
// just past the right edge; the interior scrolls up only when something is
// next written there, so a closing "\n" on the last row leaves it in view.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "console/windows/window_layer.h"

namespace tvx {
namespace {

// What one formatted output may hold, its terminating NUL included.
constexpr int kScratchBytes = 450;

// Lays characters into a window's interior, tracking the window cursor in
// interior coordinates.
class InteriorPen {
  public:
    InteriorPen(Machine& machine, TextWindow& window, bool break_lines)
        : machine_(machine),
          window_(window),
          attr_(make_attr(window.text_fg, window.text_bg)),
          width_(window.interior_cols()),
          height_(window.interior_rows()),
          row_(std::max<int>(window.cur_row, 0)),
          col_(std::max<int>(window.cur_col, 0)),
          break_lines_(break_lines),
          hardware_row_(machine.cursor_row()),
          hardware_col_(machine.cursor_col()) {
        bring_into_view();
    }

    ~InteriorPen() {
        window_.cur_row = static_cast<std::int16_t>(row_);
        window_.cur_col = static_cast<std::int16_t>(col_);
        machine_.set_cursor(hardware_row_, hardware_col_);
    }

    InteriorPen(const InteriorPen&) = delete;
    InteriorPen& operator=(const InteriorPen&) = delete;

    // Formatted output: control characters move the cursor or are skipped.
    void write_formatted(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (static_cast<unsigned char>(text[i]) < 32) {
                control(text[i++]);
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 32)
                ++end;
            write_run(text.substr(i, end - i));
            i = end;
        }
    }

    // Raw output: every character is shown as its glyph.
    void write_raw(std::string_view text) { write_run(text); }

  private:
    // Scrolls the interior up one line when the cursor has passed its last row.
    void bring_into_view() {
        if (row_ < height_) return;
        machine_.scroll_up(window_.first_row(), window_.first_col(), window_.last_row,
                           window_.last_col, 1, attr_);
        row_ = height_ - 1;
        col_ = 0;
    }

    void new_line() {
        ++row_;
        col_ = 0;
    }

    void control(char c) {
        switch (c) {
            case '\n':
                bring_into_view();
                new_line();
                break;
            case '\t':
                bring_into_view();
                if (col_ < width_) col_ = std::min((col_ / 8 + 1) * 8, width_);
                break;
            case '\b':
                bring_into_view();
                if (col_ > 0) col_ = std::min(col_, width_) - 1;
                break;
            default:  // carriage return, bell and the rest: nothing to show
                break;
        }
    }

    // Writes characters that are known to fit on the current row.
    void put(std::string_view chars) {
        for (char c : chars) {
            machine_.set_cursor(window_.first_row() + row_, window_.first_col() + col_);
            machine_.write_char_attr(static_cast<std::uint8_t>(c), attr_, 1);
            ++col_;
        }
    }

    void write_run(std::string_view run) {
        if (!break_lines_) {
            bring_into_view();
            std::size_t room = static_cast<std::size_t>(std::max(width_ - col_, 0));
            put(run.substr(0, std::min(room, run.size())));  // the rest is clipped
            return;
        }
        while (!run.empty()) {
            bring_into_view();
            std::size_t room = static_cast<std::size_t>(std::max(width_ - col_, 0));
            if (run.size() <= room) {
                put(run);
                return;
            }
            // run[room] is the first character that does not fit
            std::size_t blank = run.substr(0, room + 1).rfind(' ');
            if (blank != std::string_view::npos) {
                put(run.substr(0, blank));
                new_line();
                run.remove_prefix(blank + 1);
            } else if (col_ != 0) {
                new_line();
            } else {
                put(run.substr(0, room));  // a word longer than the line
                run.remove_prefix(room);
            }
        }
    }

    Machine& machine_;
    TextWindow& window_;
    std::uint8_t attr_;
    int width_, height_;
    int row_, col_;
    bool break_lines_;
    int hardware_row_, hardware_col_;
};

}  // namespace

int WindowLayer::win_write(TextWindow* window, const std::string& text) {
    if (window == nullptr || window != top_) return -1;
    InteriorPen pen(machine_, *window, wrap_mode);
    pen.write_formatted(text);
    return 0;
}

namespace {

// Formats into the scratch buffer; false when the text does not fit.
bool format_scratch(char (&scratch)[kScratchBytes], int& length, const char* format,
                    std::va_list args) {
    if (format == nullptr) return false;
    length = std::vsnprintf(scratch, sizeof scratch, format, args);
    return length >= 0 && length < kScratchBytes;
}

}  // namespace

int WindowLayer::win_printf(TextWindow* window, const char* format, ...) {
    if (window == nullptr || window != top_) return -1;
    char scratch[kScratchBytes];
    int length = 0;
    std::va_list args;
    va_start(args, format);
    bool fits = format_scratch(scratch, length, format, args);
    va_end(args);
    if (!fits) return -1;
    return win_write(window, std::string(scratch, static_cast<std::size_t>(length)));
}

int WindowLayer::win_put_raw(TextWindow* window, const char* format, ...) {
    if (window == nullptr || window != top_) return -1;
    char scratch[kScratchBytes];
    int length = 0;
    std::va_list args;
    va_start(args, format);
    bool fits = format_scratch(scratch, length, format, args);
    va_end(args);
    if (!fits) return -1;
    InteriorPen pen(machine_, *window, wrap_mode);
    pen.write_raw(std::string_view(scratch, static_cast<std::size_t>(length)));
    return 0;
}

}  // namespace tvx
