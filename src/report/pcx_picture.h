// A PCX picture as the plots save it (320x200 in four colours, two bits a
// pixel, one plane), read back for the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/cga_colours.h"

namespace tvx {

struct FourColourPicture {
    std::vector<std::uint8_t> pixels;  // 320x200 colour numbers 0-3, row by row
    std::array<Rgb, 4> colours{};      // as the CGA shows them with the saved colour select
    int pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 320 + x]; }
};

// Decodes the file's bytes. False, with the reason, when they are not a
// whole PCX picture of that kind.
bool read_pcx_picture(std::string_view bytes, FourColourPicture& picture, std::string& problem);

}  // namespace tvx
