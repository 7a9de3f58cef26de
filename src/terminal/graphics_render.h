// The mode-4 graphics page as terminal cells, for the terminal front end:
// a pure function of the page, tested without a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pc/machine.h"

namespace tvx {

struct RenderedCell {
    char32_t ch = U' ';  // the code point the terminal shows in the cell
    int colour = 0;      // 0 black (blank), 1 cyan, 2 magenta, 3 white
    int background = 0;  // black but under a half block whose halves differ
    friend bool operator==(const RenderedCell&, const RenderedCell&) = default;
};

// rows x cols cells, row by row.
using RenderedGrid = std::vector<std::vector<RenderedCell>>;

// From this size up a dot stands for one pixel and the picture keeps to
// this many cells (which the front end centres).
inline constexpr int kRenderMaxRows = 50;
inline constexpr int kRenderMaxColumns = 160;

enum class RenderCharset {
    kBraille,    // UTF-8 terminals: Unicode braille dots
    kHalfBlock,  // UTF-8 terminals whose font lacks braille: half blocks
    kAscii,      // other terminals: ASCII strokes that follow the curves
};

// Renders the page for a terminal of rows x cols cells. Every terminal cell
// stands for 2 x 4 dots (braille, ASCII) or 1 x 2 (half blocks) and a dot
// for the pixels that map onto it (a 2 x 2 block of pixels for braille at
// 80 x 25, one pixel from 160 x 50 up, where the picture keeps to the
// top-left 160 x 50 cells); a dot is lit when any of its pixels is not
// black. A braille cell takes the colour most of its lit pixels have (a tie
// goes to the higher colour, so curves win over the frame); each half of a
// half-block cell takes the colour most of its own lit pixels have, the
// upper half U+2580 in the foreground and the lower in the background, or
// U+2584 in the foreground over black. A character cell that holds exactly
// one glyph of the font in one colour on black is shown as that character
// instead: each stretch of text of one colour (words a short gap apart
// joined) is written from the first terminal cell its characters cover,
// one character a cell, so that titles and prompts read as text and each
// box of values stands where the page has it.
//
// Font texts (the graphics library's text at any pixel position, such as
// tick labels) whose glyphs are still on the page are text too: characters
// less than a cell apart read as one word, laid on the terminal row that
// covers most of their pixels, its characters as near their own pixels as
// one character a cell allows. A label thus stays within a column of its
// tick, and level with it.
RenderedGrid render_graphics_page(const std::array<std::uint8_t, kGraphicsPageBytes>& page,
                                  std::span<const FontText> font_texts, int rows, int cols,
                                  RenderCharset charset);

}  // namespace tvx
