/*
 * Decodes a saved plot and spreads its packed pixels to one byte each, beside their palette; a
 * failed decode leaves the picture untouched.
 */
#include "report/pcx_picture.h"

#include "pc/machine.h"
#include "screen/pcx_codec.h"

namespace tvx {

bool read_pcx_picture(std::string_view bytes, FourColourPicture& picture, std::string& problem) {
    PcxScanLines lines;
    if (!pcx_decode(bytes, lines, problem)) return false;
    picture.colours = graphics_colours(4, lines.colour_select);
    picture.pixels.assign(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight, 0);
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            // Four pixels share a byte: x = 5 lies in byte 1 of its line, and the shift brings its
            // two bits down to the mask.
            std::uint8_t byte = lines.bytes[static_cast<std::size_t>(y) * kPcxBytesPerLine + x / 4];
            picture.pixels[static_cast<std::size_t>(y) * kGraphicsWidth + x] =
                static_cast<std::uint8_t>((byte >> mode4_pixel_shift(x)) & 3);
        }
    }
    return true;
}

}  // namespace tvx
