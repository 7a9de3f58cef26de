// A PNG copy of the displayed four-colour screen, for viewers that no
// longer read PCX.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/cga_colours.h"
#include "screen/png_text.h"

namespace tvx {

class Machine;

// The colours 0 to 3 that a CGA shows in the current mode with the
// current colour-select value (background, palette and intensity bits).
std::array<Rgb, 4> cga_screen_colours(const Machine& machine);

// The bytes of a PNG file of a 320x200 picture in four colours, its pixels'
// colour numbers 0 to 3 row by row; empty when libpng cannot make them.
std::vector<std::uint8_t> four_colour_png(const std::vector<std::uint8_t>& indices,
                                          const std::array<Rgb, 4>& colours);

// Writes the 320x200 page as a four-colour PNG file of the current
// directory, with the texts in it, replacing a file of that name. Returns
// 0, or -1 when it cannot be written (the machine has shown why).
int write_screen_png(Machine& machine, const std::string& name,
                     const std::vector<PngText>& texts = {});

}  // namespace tvx
