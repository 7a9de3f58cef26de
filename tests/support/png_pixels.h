// A PNG file read back as RGB pixels, for tests that compare pictures.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "pc/cga_colours.h"

namespace tvx::testing {

struct PngPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    Rgb at(int x, int y) const {
        const std::uint8_t* p = rgb.data() + 3 * (static_cast<std::size_t>(y) * width + x);
        return Rgb{p[0], p[1], p[2]};
    }
};

// The pixels of a PNG image that libpng has begun to read.
inline PngPixels finish_png(png_image& image) {
    PngPixels pixels;
    image.format = PNG_FORMAT_RGB;
    pixels.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.rgb.data(), 0, nullptr) == 0) return pixels;
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    return pixels;
}

inline PngPixels read_png(const std::filesystem::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
    return finish_png(image);
}

// A PNG file's bytes held in memory, such as an image inline in a page.
inline PngPixels read_png(const std::vector<std::uint8_t>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return {};
    return finish_png(image);
}

}  // namespace tvx::testing
