/*
 * Reads the graphics page pixel by pixel into an array of colour numbers, pairs it with the four
 * colours that the video mode and the BIOS colour-select byte give, and has libpng encode both.
 * The text chunks are spliced into the encoded bytes afterwards. The file is opened only once the
 * whole picture is in memory, so a failed encoding leaves a file of that name untouched.
 */
#include "screen/png_copy.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "pc/bios_data.h"
#include "pc/machine.h"

namespace tvx {
namespace {

// The caller must pass a full page of indices and twelve colour bytes, since libpng gets no sizes
// to check them by. An empty result means failure.
std::vector<std::uint8_t> encode_png(const std::vector<std::uint8_t>& indices,
                                     const std::uint8_t* colour_map) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = kGraphicsWidth;
    image.height = kGraphicsHeight;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 4;
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> bytes;
    // the first call only measures
    if (png_image_write_to_memory(&image, nullptr, &size, 0, indices.data(), kGraphicsWidth,
                                  colour_map) != 0 &&
        size > 0) {
        // The second call sets size to the bytes it really wrote, and the vector is trimmed to
        // that.
        bytes.resize(size);
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, indices.data(),
                                      kGraphicsWidth, colour_map) == 0) {
            bytes.clear();
        } else {
            bytes.resize(size);
        }
    }
    png_image_free(&image);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> four_colour_png(const std::vector<std::uint8_t>& indices,
                                          const std::array<Rgb, 4>& colours) {
    std::uint8_t colour_map[4 * 3];
    // Three bytes per colour: colour 2 fills bytes 6 to 8.
    for (int i = 0; i < 4; ++i) {
        colour_map[3 * i] = colours[i].r;
        colour_map[3 * i + 1] = colours[i].g;
        colour_map[3 * i + 2] = colours[i].b;
    }
    if (indices.size() != static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight) return {};
    return encode_png(indices, colour_map);
}

std::array<Rgb, 4> cga_screen_colours(const Machine& machine) {
    return graphics_colours(machine.video_mode(), machine.bios_byte(bios::kColourSelect));
}

int write_screen_png(Machine& machine, const std::string& name, const std::vector<PngText>& texts) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight);
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            indices[static_cast<std::size_t>(y) * kGraphicsWidth + x] =
                static_cast<std::uint8_t>(machine.pixel(x, y));
        }
    }
    std::vector<std::uint8_t> encoded = four_colour_png(indices, cga_screen_colours(machine));
    if (encoded.empty()) return -1;
    encoded = with_png_text(std::move(encoded), texts);
    // encoded in memory first, so that the file goes out through the
    // session's checked writes, as one record
    FileStream file = machine.open_file(name, "wb");
    if (!file) {
        machine.report_unwritable(name);
        return -1;
    }
    bool written = file.write(encoded.data(), encoded.size());
    // Closed before failed() is asked, so that an error in closing counts too.
    file.close();
    return written && !file.failed() ? 0 : -1;
}

}  // namespace tvx
