// The 8x8 character font the video services draw in graphics modes: our own
// drawing, one byte per pixel row, the leftmost pixel in bit 7.
#pragma once

#include <array>
#include <cstdint>

namespace tvx {

using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a CP437 character (blank where the font draws none).
const Glyph& font8x8_glyph(std::uint8_t ch);

}  // namespace tvx
