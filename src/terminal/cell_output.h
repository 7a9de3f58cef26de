// The graphics page's terminal cells written straight to the terminal: the
// cells that changed, each run reached by the shortest cursor move, and a
// colour sent only where it changes (a blank needs no foreground, a cell
// over black no background). Curses would send both colours at every
// change, which doubles the bytes of a braille plot. A pure function,
// tested without a terminal.
#pragma once

#include <array>
#include <string>

#include "terminal/colour_map.h"
#include "terminal/graphics_render.h"
#include "terminal/screen_fit.h"

namespace tvx {

// How the four colours of the page are told to the terminal: the
// parameters of a select-graphic-rendition sequence for each as foreground
// and as background, and whether it takes bold (eight-colour terminals
// show the bright ones so). No colours at all on a monochrome terminal.
struct CellPalette {
    bool colours = false;
    std::array<std::string, 4> foreground, background;
    std::array<bool, 4> bold{};
};

// The palette for the page's colours 0..3 shown as these PC colours.
CellPalette cell_palette(const std::array<int, 4>& pc_colours, ColourDepth depth);

// The bytes that turn the terminal's picture of old (nullptr: a terminal
// cleared to black) into now, placed at origin; they end with the normal
// rendition when they set any other. Empty when nothing changed.
std::string changed_cell_bytes(const RenderedGrid* old, const RenderedGrid& now,
                               ScreenOrigin origin, const CellPalette& palette);

// ESC [ row ; column H, for the 0-based cell.
std::string cursor_to(int row, int column);

}  // namespace tvx
