/*
 * Works out which four of the sixteen PC colours a graphics mode shows, first as colour numbers
 * and then as RGB values looked up by those numbers.
 */
#include "pc/cga_colours.h"

namespace tvx {
namespace {

// Colours 1, 2, 3 of the three four-colour palettes, before intensity.
constexpr std::array<int, 3> kGreenRedBrown = {2, 4, 6};
constexpr std::array<int, 3> kCyanMagentaWhite = {3, 5, 7};
constexpr std::array<int, 3> kCyanRedWhite = {3, 4, 7};  // mode 5

}  // namespace

std::array<int, 4> graphics_pc_colours(int video_mode, std::uint8_t colour_select) {
    // Mode 5 is tested first, so bit 5 has no effect there.
    const std::array<int, 3>& palette = video_mode == 5               ? kCyanRedWhite
                                        : (colour_select & 0x20) != 0 ? kCyanMagentaWhite
                                                                      : kGreenRedBrown;
    int intensity = (colour_select & 0x10) != 0 ? 8 : 0;
    // With 0x30 this gives 0, 11, 13, 15 in mode 4; no entry can exceed 15, the last index of
    // kCgaColours.
    return {colour_select & 0x0F, palette[0] + intensity, palette[1] + intensity,
            palette[2] + intensity};
}

std::array<Rgb, 4> graphics_colours(int video_mode, std::uint8_t colour_select) {
    std::array<int, 4> pc_colours = graphics_pc_colours(video_mode, colour_select);
    return {kCgaColours[pc_colours[0]], kCgaColours[pc_colours[1]], kCgaColours[pc_colours[2]],
            kCgaColours[pc_colours[3]]};
}

}  // namespace tvx
