// What the display shows, whole: the text cells, the graphics page, the
// hardware cursor and its shape, the video mode with its columns and the
// colour select. The web page paints it (screen_pixels.h); the interrupt
// dialogue, which writes over whatever is on the screen (scrolling it at the
// bottom row), takes it first and puts it back, leaving no trace.
#pragma once

#include <array>
#include <cstdint>

#include "pc/machine.h"

namespace tvx {

struct DisplayState {
    std::array<Cell, kScreenRows * kScreenCols> cells{};
    int cursor_row = 0, cursor_col = 0;
    std::uint8_t cursor_start = 6, cursor_end = 7;
    int video_mode = 3;
    int columns = kScreenCols;
    std::uint8_t colour_select = 0;  // the register, as the monitor shows it
    GraphicsPage page{};
    friend bool operator==(const DisplayState&, const DisplayState&) = default;
};

DisplayState capture_display(const Machine& machine);
// Puts the cells, the page and the cursor back as they were taken, in the
// video mode in force.
void restore_display(Machine& machine, const DisplayState& display);

}  // namespace tvx
