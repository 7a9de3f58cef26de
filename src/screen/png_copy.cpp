#include "screen/png_copy.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "console/machine.h"
#include "screen/graphics_mode.h"

namespace tvx {

std::array<Rgb, 4> cga_screen_colours(const Machine& machine) {
    std::array<int, 4> pc_colours =
        graphics_pc_colours(machine.video_mode(), machine.bios_byte(kBiosColourSelectByte));
    std::array<Rgb, 4> colours{};
    for (int i = 0; i < 4; ++i)
        colours[i] = kCgaColours[pc_colours[i]];
    return colours;
}

int write_screen_png(const Machine& machine, const std::filesystem::path& path) {
    std::array<Rgb, 4> colours = cga_screen_colours(machine);
    std::uint8_t colour_map[4 * 3];
    for (int i = 0; i < 4; ++i) {
        colour_map[3 * i] = colours[i].r;
        colour_map[3 * i + 1] = colours[i].g;
        colour_map[3 * i + 2] = colours[i].b;
    }
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight);
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            indices[static_cast<std::size_t>(y) * kGraphicsWidth + x] =
                static_cast<std::uint8_t>(machine.pixel(x, y));
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = kGraphicsWidth;
    image.height = kGraphicsHeight;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 4;
    int ok = png_image_write_to_file(&image, path.c_str(), 0, indices.data(), kGraphicsWidth,
                                     colour_map);
    png_image_free(&image);
    return ok != 0 ? 0 : -1;
}

}  // namespace tvx
