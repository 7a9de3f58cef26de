// The graphics page as text, for the page's copy of the screen beside the
// canvas at a plot: the titles, prompts and value boxes that the video
// services drew into character cells.
#pragma once

#include <string>

namespace tvx {

class Machine;

// 25 lines of 40 cells (mode 4), trailing blanks removed: a cell of 8x8
// pixels whose lit pixels are one glyph of the font in one colour is that
// character; any other cell is blank, and so is a cell that a font text
// (a tick label at its own pixel position) covers.
std::string graphics_page_text(const Machine& machine);

}  // namespace tvx
