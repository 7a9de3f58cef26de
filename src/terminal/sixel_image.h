// The graphics page as sixel images, for terminals that draw them: the
// page scaled by a whole factor, in its four colours defined exactly (as
// sixel's percentages give them), placed on the terminal's character grid.
// Pure functions of the page, tested without a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "pc/cga_colours.h"
#include "pc/machine.h"
#include "terminal/terminal_queries.h"

namespace tvx {

// Where the scaled page stands in the terminal.
struct SixelLayout {
    int factor = 1;         // screen pixels a page pixel, each way
    CellPixels cell;        // a terminal cell's pixels
    int top = 0, left = 0;  // the terminal cell (0-based) of the image's top-left corner
    int width() const { return kGraphicsWidth * factor; }
    int height() const { return kGraphicsHeight * factor; }
    int rows() const { return (height() + cell.height - 1) / cell.height; }
    int columns() const { return (width() + cell.width - 1) / cell.width; }
    friend bool operator==(const SixelLayout&, const SixelLayout&) = default;
};

// The largest whole factor whose image fits a terminal of lines x columns
// cells with one text row left free below it (a terminal scrolls when an
// image reaches its last row), and the terminal's largest image where it
// tells one, centred; none when not even one fits.
std::optional<SixelLayout> sixel_layout(int lines, int columns, CellPixels cell,
                                        SixelLimit limit = {});

// One sixel image of the screen pixels [x0, x1) x [y0, y1) of the scaled
// page, its palette first; every pixel is drawn, black included, so that it
// covers whatever was there.
std::string sixel_image(const GraphicsPage& page, const std::array<Rgb, 4>& colours, int factor,
                        int x0, int y0, int x1, int y1);

// The whole page: the cursor put on the image's corner cell, then the image.
std::string sixel_frame(const GraphicsPage& page, const std::array<Rgb, 4>& colours,
                        const SixelLayout& layout);

// What changed since old, as one image: the cursor put on the cell at the
// top-left corner of the changes, then an image that paints only the
// pixels of each band that changed (a character typed, a cursor step) and
// leaves the others as they are. Empty when nothing changed.
std::string sixel_changes(const GraphicsPage& old, const GraphicsPage& page,
                          const std::array<Rgb, 4>& colours, const SixelLayout& layout);

}  // namespace tvx
