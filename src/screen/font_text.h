// Text at a pixel position, through the graphics library's font output
// (unlike plot_text, which keeps to the BIOS's character cells).
#pragma once

#include <string_view>

namespace tvx {

struct Graphics;

// Writes text with the top-left corner of its first 8x8 character cell at
// (x, y), world coordinates when the world flag is on; only the glyphs'
// lit pixels are drawn, in colour, and nothing is clipped. A front end
// shows the text as text where it can.
void font_text(Graphics& graphics, std::string_view text, int colour, int x, int y);

}  // namespace tvx
