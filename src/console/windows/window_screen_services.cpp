// The cursor and whole-screen services of the window layer.
#include "console/windows/window_layer.h"

namespace tvx {
namespace {

// Scan lines of a character cell that the cursor shape may name.
constexpr int kLastScanLine = 13;
// Added to the start line, it tells the adapter to show no cursor.
constexpr int kCursorOff = 0x10;

}  // namespace

int WindowLayer::set_cursor_shape(int hidden, int start, int end) {
    if (start < 0 || start > kLastScanLine || end < 0 || end > kLastScanLine) return -1;
    int first = hidden != 0 ? start + kCursorOff : start;
    machine_.set_cursor_shape(static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(end));
    return 0;
}

void WindowLayer::hide_cursor() {
    int start = machine_.cursor_start() & 0x0F, end = machine_.cursor_end();
    if (set_cursor_shape(1, start, end) != 0) set_cursor_shape(1, 6, 7);
}

int WindowLayer::clear_to_end_of_screen(int fg, int bg) {
    int mode = machine_.video_mode();
    if (mode == 5 || mode == 6) return -1;  // the CGA's other graphics modes
    int count = (kScreenCols - machine_.cursor_col()) +
                kScreenCols * (kLastScreenRow - machine_.cursor_row());
    machine_.write_char_attr(' ', make_attr(fg, bg), count);
    return 0;
}

}  // namespace tvx
