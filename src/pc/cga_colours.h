// The colours the colour graphics adapter shows: its sixteen RGBI colours
// as a monitor shows them, and which of them the four colours of the
// graphics modes are.
#pragma once

#include <array>
#include <cstdint>

namespace tvx {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// PC colours 0..15 as the CGA's monitor shows them.
inline constexpr std::array<Rgb, 16> kCgaColours = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown: the monitor halves the green of dark yellow
    {0xAA, 0xAA, 0xAA},  // 7 light grey, the CGA's "white"
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// The PC colours that the graphics colours 0 to 3 show in this video mode
// with this colour-select value: the background (bits 0 to 3), then the
// palette that bit 5 picks at the intensity of bit 4; mode 5 has a palette
// of its own.
std::array<int, 4> graphics_pc_colours(int video_mode, std::uint8_t colour_select);
// The same four colours as the monitor shows them.
std::array<Rgb, 4> graphics_colours(int video_mode, std::uint8_t colour_select);

}  // namespace tvx
