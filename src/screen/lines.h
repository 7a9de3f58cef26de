// Solid and dashed lines, in device coordinates or, with the world flag on,
// in world coordinates.
#pragma once

namespace tvx {

struct Graphics;

// A solid line between two points, both end points included.
void draw_line(Graphics& graphics, int x1, int y1, int x2, int y2, int colour);
// A line from (x, y) to the current point, which then becomes (x, y).
void line_to(Graphics& graphics, int x, int y, int colour);
// A line with every fourth step left out; returns the number of steps.
int draw_dashed_line(Graphics& graphics, int x1, int y1, int x2, int y2, int colour);

}  // namespace tvx
