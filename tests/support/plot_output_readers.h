// Readers that turn what a plot leaves behind back into its 320x200 pixels,
// written from the formats themselves (not from the program's writers): the
// PNG copy through libpng, the Epson and IBM bit-image streams and the HP
// PCL raster stream as the printers would put their dots on paper.
#pragma once

#include <png.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "support/page_readers.h"

namespace tvx::testing {

// The PNG's pixels as colours 0..3 of the plots' palette (black, cyan,
// magenta and the CGA's white); -1 for any other colour; empty when the
// file is not a 320x200 PNG.
inline std::vector<int> png_pixels(const std::filesystem::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return {};
    if (image.width != kGraphicsWidth || image.height != kGraphicsHeight) return {};
    static constexpr std::array<std::array<int, 3>, 4> palette = {{
        {0x00, 0x00, 0x00},
        {0x00, 0xAA, 0xAA},
        {0xAA, 0x00, 0xAA},
        {0xAA, 0xAA, 0xAA},
    }};
    std::vector<int> pixels;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        int colour = -1;
        for (int c = 0; c < 4; ++c)
            if (rgb[i] == palette[c][0] && rgb[i + 1] == palette[c][1] &&
                rgb[i + 2] == palette[c][2])
                colour = c;
        pixels.push_back(colour);
    }
    return pixels;
}

// What a printer stream decoded to, and where it ended.
struct PrintedPicture {
    bool complete = false;    // the stream held a whole dump, closed as it should be
    std::size_t end = 0;      // the byte after the dump
    std::vector<int> pixels;  // 320x200 row by row
};

namespace detail {

inline bool take(const std::string& bytes, std::size_t& at, const std::string& expected) {
    if (bytes.compare(at, expected.size(), expected) != 0) return false;
    at += expected.size();
    return true;
}

}  // namespace detail

// An Epson (or, with ibm, IBM Graphics) bit-image dump from byte `from`:
// each pixel a cell of 5 dot columns by 2 pins, decoded back to its colour
// (1 both pins in every column, 2 the lower pin in columns 0, 2 and 4, 3 the
// lower pin in column 1 and the upper in column 2, 0 none; -1 otherwise).
inline PrintedPicture dot_matrix_picture(const std::string& bytes, bool ibm, std::size_t from = 0) {
    using detail::take;
    PrintedPicture picture;
    picture.pixels.assign(kGraphicsWidth * kGraphicsHeight, -1);
    std::size_t at = from;
    if (!take(bytes, at,
              std::string("\x1b"
                          "A\x08\n\r",
                          5)))
        return picture;
    constexpr int kColumns = 1780, kMargin = 180;
    for (int pass = 0; pass < kGraphicsHeight / 4; ++pass) {
        if (!take(bytes, at, std::string("\x1bZ\xF4\x06", 4))) return picture;
        if (bytes.size() < at + kColumns) return picture;
        const char* line = bytes.data() + at;
        at += kColumns;
        if (!take(bytes, at, "\r") ||
            (ibm && !take(bytes, at,
                          "\x1b"
                          "2")) ||
            !take(bytes, at, "\n"))
            return picture;
        for (int x = 0; x < kGraphicsWidth; ++x)
            for (int j = 0; j < 4; ++j) {
                int upper = 0x80 >> (2 * j), lower = 0x40 >> (2 * j);
                int up[5], low[5];
                for (int c = 0; c < 5; ++c) {
                    auto column = static_cast<std::uint8_t>(line[kMargin + 5 * x + c]);
                    up[c] = (column & upper) != 0;
                    low[c] = (column & lower) != 0;
                }
                auto is = [&](std::array<int, 5> u, std::array<int, 5> l) {
                    for (int c = 0; c < 5; ++c)
                        if (up[c] != u[c] || low[c] != l[c]) return false;
                    return true;
                };
                int colour = -1;
                if (is({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0})) colour = 0;
                if (is({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1})) colour = 1;
                if (is({0, 0, 0, 0, 0}, {1, 0, 1, 0, 1})) colour = 2;
                if (is({0, 0, 1, 0, 0}, {0, 1, 0, 0, 0})) colour = 3;
                picture.pixels[(4 * pass + j) * kGraphicsWidth + x] = colour;
            }
    }
    if (ibm && !take(bytes, at,
                     std::string("\x1b"
                                 "A\x0c\x1b"
                                 "2",
                                 5)))
        return picture;
    if (!take(bytes, at, "\x0c")) return picture;
    picture.complete = true;
    picture.end = at;
    return picture;
}

// An HP PCL dump from byte `from`: the dots of every pixel as the two bits
// of its pair (2 the left-hand dot, 1 the right-hand one), each screen row
// sent as two identical raster rows behind a margin of 10 bytes.
inline PrintedPicture pcl_dots(const std::string& bytes, std::size_t from = 0) {
    using detail::take;
    PrintedPicture picture;
    picture.pixels.assign(kGraphicsWidth * kGraphicsHeight, -1);
    std::size_t at = from;
    if (!take(bytes, at, "\x1b*t100R")) return picture;
    for (int row = 0; row < 20; ++row)
        if (!take(bytes, at, std::string("\x1b*r0A\x1b*b1W\0\x1b*rB", 15))) return picture;
    for (int y = 0; y < kGraphicsHeight; ++y) {
        std::string rows[2];
        for (std::string& raster : rows) {
            if (!take(bytes, at, "\x1b*r0A\x1b*b")) return picture;
            std::size_t digits = at;
            while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9')
                ++at;
            if (digits == at) return picture;
            std::size_t count = std::stoul(bytes.substr(digits, at - digits));
            if (!take(bytes, at, "W") || bytes.size() < at + count || count > 90) return picture;
            raster = bytes.substr(at, count);
            at += count;
            if (!take(bytes, at, "\x1b*rB")) return picture;
        }
        if (rows[0] != rows[1]) return picture;
        std::string raster = rows[0];
        raster.resize(90, '\0');
        for (int b = 0; b < 10; ++b)
            if (raster[b] != '\0') return picture;  // dots in the left margin
        for (int x = 0; x < kGraphicsWidth; ++x) {
            auto byte = static_cast<std::uint8_t>(raster[10 + x / 4]);
            picture.pixels[y * kGraphicsWidth + x] = (byte >> (6 - 2 * (x % 4))) & 3;
        }
    }
    if (!take(bytes, at,
              "\x1b&l1X\x1b*rB\x1b"
              "E"))
        return picture;
    picture.complete = true;
    picture.end = at;
    return picture;
}

// The dots the HP prints for a page: colour 1 both, 2 the right-hand dot,
// 3 the right-hand dot on even rows and both on odd rows.
inline std::vector<int> pcl_dots_of(const Page& page) {
    std::vector<int> dots;
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int x = 0; x < kGraphicsWidth; ++x) {
            int colour = page_pixel(page, x, y);
            static constexpr int even[4] = {0, 3, 1, 1}, odd[4] = {0, 3, 1, 3};
            dots.push_back(y % 2 == 0 ? even[colour] : odd[colour]);
        }
    return dots;
}

// Where two pictures differ: how many pixels, and the first few as (x,y).
inline std::string picture_difference(const std::vector<int>& got, const std::vector<int>& want) {
    if (got.size() != want.size()) return "sizes differ";
    int count = 0;
    std::string first;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] == want[i]) continue;
        if (++count <= 5)
            first += " (" + std::to_string(i % kGraphicsWidth) + "," +
                     std::to_string(i / kGraphicsWidth) + "): " + std::to_string(got[i]) + " not " +
                     std::to_string(want[i]);
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ;" + first;
}

}  // namespace tvx::testing
