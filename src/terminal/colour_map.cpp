#include "terminal/colour_map.h"

#include <array>

namespace tvx {
namespace {

struct PcColour {
    short xterm256;  // the nearest index outside the theme's own sixteen
    short basic;     // the terminal's basic colour, 8 and up bright
};
// PC colours 0..15; basic colours are numbered black, red, green, yellow,
// blue, magenta, cyan, white.
constexpr std::array<PcColour, 16> kPcColours = {{
    {16, 0},    // black           000000
    {19, 4},    // blue            0000AA -> 0000AF
    {34, 2},    // green           00AA00 -> 00AF00
    {37, 6},    // cyan            00AAAA -> 00AFAF
    {124, 1},   // red             AA0000 -> AF0000
    {127, 5},   // magenta         AA00AA -> AF00AF
    {130, 3},   // brown           AA5500 -> AF5F00
    {248, 7},   // light grey      AAAAAA -> A8A8A8 (grey ramp)
    {240, 8},   // dark grey       555555 -> 585858 (grey ramp)
    {63, 12},   // light blue      5555FF -> 5F5FFF
    {83, 10},   // light green     55FF55 -> 5FFF5F
    {87, 14},   // light cyan      55FFFF -> 5FFFFF
    {203, 9},   // light red       FF5555 -> FF5F5F
    {207, 13},  // light magenta   FF55FF -> FF5FFF
    {227, 11},  // yellow          FFFF55 -> FFFF5F
    {231, 15},  // white           FFFFFF
}};

constexpr int kPcBackgrounds = 8;

}  // namespace

ColourDepth colour_depth_for(int colours, int pairs) {
    int full_set = 16 * kPcBackgrounds + 1;
    if (colours >= 256 && pairs >= full_set) return ColourDepth::k256;
    if (colours >= 16 && pairs >= full_set) return ColourDepth::kSixteen;
    if (colours >= 8 && pairs >= 2) return ColourDepth::kEight;
    return ColourDepth::kMonochrome;
}

short terminal_colour(int pc_colour, ColourDepth depth) {
    const PcColour& colour = kPcColours[pc_colour & 15];
    switch (depth) {
        case ColourDepth::k256:
            return colour.xterm256;
        case ColourDepth::kSixteen:
            return colour.basic;
        default:
            return static_cast<short>(colour.basic & 7);
    }
}

}  // namespace tvx
