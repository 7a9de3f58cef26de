// Reads sixel images back out of what a program sent to its terminal: the
// images, where the cursor put each, and a screen of pixels they paint,
// so that a test can compare them with the page or a saved picture. The one
// sixel decoder: the terminal benchmark reads images through it too
// (bench/sixel_regions.cpp).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::testing {

struct SixelPicture {
    int row = 0, col = 0;  // the cursor's cell (0-based) when the image came
    int width = 0, height = 0;
    std::vector<int> registers;                 // width x height, -1 where no bit was set
    std::array<std::array<int, 3>, 256> rgb{};  // colour registers in percent
    std::array<bool, 256> defined{};            // the registers the image sets
    std::size_t bytes = 0;                      // of the image's DCS string
    int at(int x, int y) const { return registers[static_cast<std::size_t>(y) * width + x]; }
};

// Every sixel image in the stream, in order; the cursor is followed through
// ESC [ row ; col H alone (or ESC [ row H, for column 1, and ESC [ H).
inline std::vector<SixelPicture> sixel_pictures(std::string_view stream) {
    std::vector<SixelPicture> pictures;
    int cursor_row = 0, cursor_col = 0;
    std::size_t i = 0;
    auto number = [&stream](std::size_t& at) {
        int value = 0;
        while (at < stream.size() && stream[at] >= '0' && stream[at] <= '9')
            value = value * 10 + (stream[at++] - '0');
        return value;
    };
    while (i < stream.size()) {
        if (stream.compare(i, 2, "\x1b[") == 0) {
            std::size_t at = i + 2;
            int row = number(at);
            if (at < stream.size() && stream[at] == ';') {
                ++at;
                int col = number(at);
                if (at < stream.size() && stream[at] == 'H') {
                    cursor_row = row - 1;
                    cursor_col = col - 1;
                }
            } else if (at < stream.size() && stream[at] == 'H') {
                cursor_row = row > 0 ? row - 1 : 0;
                cursor_col = 0;
            }
            i += 2;
            continue;
        }
        if (stream.compare(i, 2, "\x1bP") != 0) {
            ++i;
            continue;
        }
        std::size_t end = stream.find("\x1b\\", i);
        if (end == std::string_view::npos) break;
        std::size_t at = i + 2;
        while (at < end && stream[at] != 'q')
            ++at;
        ++at;
        SixelPicture picture;
        picture.row = cursor_row;
        picture.col = cursor_col;
        picture.bytes = end + 2 - i;
        if (at < end && stream[at] == '"') {
            ++at;
            number(at);
            ++at;
            number(at);
            ++at;
            picture.width = number(at);
            ++at;
            picture.height = number(at);
        }
        picture.registers.assign(static_cast<std::size_t>(picture.width) * picture.height, -1);
        int x = 0, band = 0, colour = 0;
        while (at < end) {
            char ch = stream[at];
            if (ch == '#') {
                ++at;
                colour = number(at);
                if (at < end && stream[at] == ';') {
                    std::array<int, 4> p{};
                    for (int k = 0; k < 4 && at < end && stream[at] == ';'; ++k) {
                        ++at;
                        p[k] = number(at);
                    }
                    if (colour >= 0 && colour < 256) {
                        picture.rgb[colour] = {p[1], p[2], p[3]};
                        picture.defined[colour] = true;
                    }
                }
                continue;
            }
            int repeat = 1;
            if (ch == '!') {
                ++at;
                repeat = number(at);
                ch = stream[at];
            }
            ++at;
            if (ch == '$') {
                x = 0;
            } else if (ch == '-') {
                x = 0;
                band += 6;
            } else if (ch >= '?' && ch <= '~') {
                int bits = ch - '?';
                for (int r = 0; r < repeat; ++r, ++x) {
                    for (int k = 0; k < 6; ++k) {
                        int y = band + k;
                        if ((bits >> k & 1) && x < picture.width && y < picture.height)
                            picture.registers[static_cast<std::size_t>(y) * picture.width + x] =
                                colour;
                    }
                }
            }
        }
        pictures.push_back(std::move(picture));
        i = end + 2;
    }
    return pictures;
}

// A terminal's pixels (registers of the images that painted them, -1 where
// none did), the pictures drawn in order at their cells.
struct PaintedScreen {
    int width = 0, height = 0;
    std::vector<int> pixels;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline PaintedScreen paint(const std::vector<SixelPicture>& pictures, int lines, int columns,
                           int cell_width, int cell_height) {
    PaintedScreen screen{columns * cell_width, lines * cell_height, {}};
    screen.pixels.assign(static_cast<std::size_t>(screen.width) * screen.height, -1);
    for (const SixelPicture& picture : pictures) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                int sx = picture.col * cell_width + x, sy = picture.row * cell_height + y;
                if (picture.at(x, y) < 0 || sx >= screen.width || sy >= screen.height) continue;
                screen.pixels[static_cast<std::size_t>(sy) * screen.width + sx] = picture.at(x, y);
            }
        }
    }
    return screen;
}

}  // namespace tvx::testing
