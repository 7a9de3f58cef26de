/*
 * Converts the position only when the world flag is nonzero; the machine then draws the text from
 * there.
 */
#include "screen/font_text.h"

#include "pc/machine.h"
#include "screen/graphics.h"

namespace tvx {

void font_text(Graphics& graphics, std::string_view text, int colour, int x, int y) {
    Point at = graphics.world != 0 ? world_to_device(graphics, x, y) : Point{x, y};
    graphics.machine.draw_font_text(at.x, at.y, text, colour);
}

}  // namespace tvx
