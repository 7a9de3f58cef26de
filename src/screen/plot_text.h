// Text on the graphics screen at character cells, through the BIOS.
#pragma once

#include <string_view>

namespace tvx {

class Machine;

// Writes text from the 0-based character cell (column, row) on, each
// character an 8x8 glyph in colour on black that replaces the whole cell
// (bit 7 of colour draws it exclusive-or). Stops at the right edge of the
// screen or at a NUL; the BIOS cursor is left behind the last character.
void plot_text(Machine& machine, std::string_view text, int colour, int column, int row);

}  // namespace tvx
