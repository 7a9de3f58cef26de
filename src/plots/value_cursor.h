// The value cursor of the CC-type plots: a vertical line at a grid index
// with the plot's value boxes, moved by the arrow keys, Tab and Backspace.
#pragma once

#include <cstdint>

#include "plots/plot_keys.h"

namespace tvx {

inline constexpr int kCursorStart = 100;  // index 1.00
inline constexpr int kCursorLast = 400;   // index 4.00

struct CursorMove {
    int x = 0;
    bool hit_end = false;  // the move ran into 0 or 400 and was stopped there
};

// Where a cursor key moves the cursor from x; other keys leave it.
CursorMove move_value_cursor(int x, std::uint8_t scan);

// Runs the cursor from V until Enter, Esc or Space, which leave it with the
// clean plot and its title back on the screen. S in between prints or saves
// the screen with cursor and value boxes.
void value_cursor(PlotScreen& plot, const CcPlotKeys& keys);

}  // namespace tvx
