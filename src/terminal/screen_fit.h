// How the PC's 80x25 screen fits a terminal window.
#pragma once

namespace tvx {

// The text shown while the terminal is too small to hold the screen.
inline constexpr const char* kEnlargeRequest =
    "TolVanex needs a terminal of at least 80x24: please enlarge this window";

// Rows of the screen a terminal of this size shows: all 25; 24 on the
// common 80x24 (row 24 holds only the bottom edges of full-screen frames
// and a few shadows); 0 when it is too small.
constexpr int visible_screen_rows(int lines, int columns) {
    if (columns < 80 || lines < 24) return 0;
    return lines >= 25 ? 25 : 24;
}

// Where an area of rows x cols cells stands in a larger terminal: centred,
// as a PC monitor shows its picture inside a black border; at the top-left
// corner when the terminal is no larger.
struct ScreenOrigin {
    int row = 0, col = 0;
    friend constexpr bool operator==(const ScreenOrigin&, const ScreenOrigin&) = default;
};

constexpr ScreenOrigin centred_origin(int lines, int columns, int rows, int cols) {
    return {lines > rows ? (lines - rows) / 2 : 0, columns > cols ? (columns - cols) / 2 : 0};
}

}  // namespace tvx
