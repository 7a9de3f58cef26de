// Single pixels on the graphics page.
#pragma once

namespace tvx {

struct Graphics;

// Writes one pixel at device (x, y) through the selected adapter's routine;
// clipping applies when it is on, and nothing outside the screen is written.
void put_pixel(Graphics& graphics, int x, int y, int colour);

}  // namespace tvx
