// A sixel image is a DCS string: ESC P 0;1;0 q (zero bits leave the screen
// as it is, pixels square by the raster attributes " 1;1;width;height),
// colour definitions # n;2;r;g;b in percent, then bands of six pixel rows:
// for each colour in the band # n and one character a pixel column, 63 plus
// the bits of the band's rows that have the colour (!count char repeats
// one), $ back to the band's start for the next colour, - to the next band;
// ESC \ ends it.
#include "terminal/sixel_image.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "terminal/cell_output.h"

namespace tvx {
namespace {

constexpr int kBandRows = 6;
constexpr char kSixelZero = '?';  // the character of no bits
// Shorter as a repeat than spelt out from this many on.
constexpr int kMinRepeat = 4;

int percent(std::uint8_t value) {
    return (value * 100 + 127) / 255;
}

void append_run(std::string& out, char ch, int count) {
    if (count >= kMinRepeat) {
        out += '!';
        out += std::to_string(count);
        out += ch;
    } else {
        out.append(static_cast<std::size_t>(count), ch);
    }
}

}  // namespace

std::optional<SixelLayout> sixel_layout(int lines, int columns, CellPixels cell, SixelLimit limit) {
    if (!cell.known() || lines < 2 || columns < 1) return std::nullopt;
    int factor = std::min(columns * cell.width / kGraphicsWidth,
                          (lines - 1) * cell.height / kGraphicsHeight);
    if (limit.known())
        factor = std::min({factor, limit.width / kGraphicsWidth, limit.height / kGraphicsHeight});
    if (factor < 1) return std::nullopt;
    SixelLayout layout;
    layout.factor = factor;
    layout.cell = cell;
    layout.top = std::max(0, std::min((lines - layout.rows()) / 2, lines - 1 - layout.rows()));
    layout.left = std::max(0, (columns - layout.columns()) / 2);
    return layout;
}

namespace {

// Which screen pixels of the region an image paints: a pixel column of a
// band is painted whole or left as it is.
using BandColumns = std::vector<std::vector<bool>>;  // [band][column]

std::string encode_image(const GraphicsPage& page, const std::array<Rgb, 4>& colours, int factor,
                         int x0, int y0, int x1, int y1, const BandColumns* painted) {
    int width = x1 - x0, height = y1 - y0;
    // appended piece by piece: GCC 12 misreads "text" + std::string at -O3 (-Wrestrict)
    std::string out = "\x1bP0;1;0q\"1;1;";
    out += std::to_string(width);
    out += ';';
    out += std::to_string(height);
    for (int c = 0; c < 4; ++c) {
        out += '#';
        out += std::to_string(c);
        out += ";2;";
        out += std::to_string(percent(colours[c].r));
        out += ';';
        out += std::to_string(percent(colours[c].g));
        out += ';';
        out += std::to_string(percent(colours[c].b));
    }
    // the page's colours of the region's pixel columns, one band at a time
    std::vector<int> page_x(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i)
        page_x[i] = (x0 + i) / factor;
    std::vector<std::uint8_t> bits[4];
    for (auto& colour_bits : bits)
        colour_bits.resize(static_cast<std::size_t>(width));
    int selected = -1;
    for (int band = y0, index = 0; band < y1; band += kBandRows, ++index) {
        if (band > y0) out += '-';
        const std::vector<bool>* paint = painted != nullptr ? &(*painted)[index] : nullptr;
        auto paints = [paint](int i) { return paint == nullptr || (*paint)[i]; };
        for (auto& colour_bits : bits)
            std::fill(colour_bits.begin(), colour_bits.end(), 0);
        int rows = std::min(kBandRows, y1 - band);
        auto band_mask = static_cast<std::uint8_t>((1 << rows) - 1);
        for (int row = 0; row < rows; ++row) {
            int y = (band + row) / factor;
            for (int i = 0; i < width; ++i) {
                if (paints(i))
                    bits[mode4_pixel(page, page_x[i], y)][i] |= static_cast<std::uint8_t>(1 << row);
            }
        }
        // Black first over every painted column, the colours over it: the
        // complement of the curves costs a few repeats instead of its own
        // pass, since later colours paint over earlier ones.
        for (int i = 0; i < width; ++i)
            bits[0][i] = paints(i) ? band_mask : 0;
        bool first = true;
        for (int c = 0; c < 4; ++c) {
            int end = width;  // trailing empty columns are left out
            while (end > 0 && bits[c][end - 1] == 0)
                --end;
            if (end == 0) continue;
            if (!first) out += '$';
            first = false;
            if (c != selected) {
                out += '#';
                out += std::to_string(c);
            }
            selected = c;
            int i = 0;
            while (i < end) {
                int run = 1;
                while (i + run < end && bits[c][i + run] == bits[c][i])
                    ++run;
                append_run(out, static_cast<char>(kSixelZero + bits[c][i]), run);
                i += run;
            }
        }
    }
    out += "\x1b\\";
    return out;
}

}  // namespace

std::string sixel_image(const GraphicsPage& page, const std::array<Rgb, 4>& colours, int factor,
                        int x0, int y0, int x1, int y1) {
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(x1, kGraphicsWidth * factor);
    y1 = std::min(y1, kGraphicsHeight * factor);
    if (factor < 1 || x1 <= x0 || y1 <= y0) return {};
    return encode_image(page, colours, factor, x0, y0, x1, y1, nullptr);
}

std::string sixel_frame(const GraphicsPage& page, const std::array<Rgb, 4>& colours,
                        const SixelLayout& layout) {
    return cursor_to(layout.top, layout.left) +
           sixel_image(page, colours, layout.factor, 0, 0, layout.width(), layout.height());
}

std::string sixel_changes(const GraphicsPage& old, const GraphicsPage& page,
                          const std::array<Rgb, 4>& colours, const SixelLayout& layout) {
    // The changed page pixels and the screen box around them.
    int f = layout.factor, cw = layout.cell.width, ch = layout.cell.height;
    std::vector<bool> changed(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight);
    int left = kGraphicsWidth, right = -1, top = kGraphicsHeight, bottom = -1;
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            if (mode4_pixel(old, x, y) == mode4_pixel(page, x, y)) continue;
            changed[static_cast<std::size_t>(y) * kGraphicsWidth + x] = true;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // One image from the cell at the box's top-left corner (an image starts
    // at the cursor's cell) to the box's far edges; within it only the
    // pixel columns of each band that hold a change are painted, the rest
    // left as the terminal shows them.
    int cell_row = top * f / ch, cell_col = left * f / cw;
    int x0 = cell_col * cw, y0 = cell_row * ch;
    int x1 = std::min((right + 1) * f, layout.width()),
        y1 = std::min((bottom + 1) * f, layout.height());
    int width = x1 - x0;
    BandColumns painted;
    for (int band = y0; band < y1; band += kBandRows) {
        std::vector<bool> columns(static_cast<std::size_t>(width));
        for (int row = band; row < std::min(band + kBandRows, y1); ++row) {
            int y = row / f;
            for (int i = 0; i < width; ++i) {
                if (changed[static_cast<std::size_t>(y) * kGraphicsWidth + (x0 + i) / f])
                    columns[i] = true;
            }
        }
        painted.push_back(std::move(columns));
    }
    return cursor_to(layout.top + cell_row, layout.left + cell_col) +
           encode_image(page, colours, f, x0, y0, x1, y1, &painted);
}

}  // namespace tvx
