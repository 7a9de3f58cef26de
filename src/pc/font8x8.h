// The 8x8 character font the video services draw in graphics modes: our own
// drawing, one byte per pixel row, the leftmost pixel in bit 7.
#pragma once

#include <array>
#include <cstdint>

namespace tvx {

using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a CP437 character (blank where the font draws none).
const Glyph& font8x8_glyph(std::uint8_t ch);

// Whether the glyph lights the pixel x (0 to 7 from the left) of its row y.
constexpr bool glyph_bit(const Glyph& glyph, int x, int y) {
    return ((glyph[y] >> (7 - x)) & 1) != 0;
}

}  // namespace tvx
