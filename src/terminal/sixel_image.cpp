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

// ESC [ row ; column H, 1-based.
std::string cursor_to(int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

std::optional<SixelLayout> sixel_layout(int lines, int columns, CellPixels cell) {
    if (!cell.known() || lines < 2 || columns < 1) return std::nullopt;
    int factor = std::min(columns * cell.width / kGraphicsWidth,
                          (lines - 1) * cell.height / kGraphicsHeight);
    if (factor < 1) return std::nullopt;
    SixelLayout layout;
    layout.factor = factor;
    layout.cell = cell;
    layout.top = std::max(0, std::min((lines - layout.rows()) / 2, lines - 1 - layout.rows()));
    layout.left = std::max(0, (columns - layout.columns()) / 2);
    return layout;
}

std::string sixel_image(const GraphicsPage& page, const std::array<Rgb, 4>& colours, int factor,
                        int x0, int y0, int x1, int y1) {
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(x1, kGraphicsWidth * factor);
    y1 = std::min(y1, kGraphicsHeight * factor);
    if (factor < 1 || x1 <= x0 || y1 <= y0) return {};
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
    for (int band = y0; band < y1; band += kBandRows) {
        for (auto& colour_bits : bits)
            std::fill(colour_bits.begin(), colour_bits.end(), 0);
        for (int row = 0; row < kBandRows && band + row < y1; ++row) {
            int y = (band + row) / factor;
            for (int i = 0; i < width; ++i)
                bits[mode4_pixel(page, page_x[i], y)][i] |= static_cast<std::uint8_t>(1 << row);
        }
        if (band > y0) out += '-';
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

std::string sixel_frame(const GraphicsPage& page, const std::array<Rgb, 4>& colours,
                        const SixelLayout& layout) {
    return cursor_to(layout.top, layout.left) +
           sixel_image(page, colours, layout.factor, 0, 0, layout.width(), layout.height());
}

std::string sixel_changes(const GraphicsPage& old, const GraphicsPage& page,
                          const std::array<Rgb, 4>& colours, const SixelLayout& layout) {
    // The changed cells of the image, row by row.
    int rows = layout.rows(), cols = layout.columns();
    int f = layout.factor, cw = layout.cell.width, ch = layout.cell.height;
    std::vector<std::vector<bool>> changed(static_cast<std::size_t>(rows),
                                           std::vector<bool>(static_cast<std::size_t>(cols)));
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            if (mode4_pixel(old, x, y) == mode4_pixel(page, x, y)) continue;
            for (int r = y * f / ch; r <= ((y + 1) * f - 1) / ch; ++r) {
                for (int c = x * f / cw; c <= ((x + 1) * f - 1) / cw; ++c)
                    changed[r][c] = true;
            }
        }
    }
    // Changes a few cells apart on a row form one span; spans that overlap
    // (or nearly) from row to row form one rectangle, and each rectangle
    // is sent as an image of its own.
    constexpr int kNearCells = 3;
    struct Box {
        int top, bottom, left, right;  // cells, inclusive
    };
    std::vector<Box> open, done;
    for (int r = 0; r < rows; ++r) {
        std::vector<Box> next;
        int c = 0;
        while (c < cols) {
            if (!changed[r][c]) {
                ++c;
                continue;
            }
            Box span{r, r, c, c};
            for (int gap = 0; c < cols && gap <= kNearCells; ++c) {
                gap = changed[r][c] ? 0 : gap + 1;
                if (changed[r][c]) span.right = c;
            }
            // it takes over every open rectangle it meets, and those met
            // before by other spans of this row
            for (auto* boxes : {&open, &next}) {
                for (auto box = boxes->begin(); box != boxes->end();) {
                    if (box->left > span.right + kNearCells ||
                        box->right < span.left - kNearCells) {
                        ++box;
                        continue;
                    }
                    span = Box{std::min(span.top, box->top), r, std::min(span.left, box->left),
                               std::max(span.right, box->right)};
                    box = boxes->erase(box);
                }
            }
            next.push_back(span);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::string out;
    for (const Box& box : done) {
        out += cursor_to(layout.top + box.top, layout.left + box.left);
        out += sixel_image(page, colours, f, box.left * cw, box.top * ch, (box.right + 1) * cw,
                           (box.bottom + 1) * ch);
    }
    return out;
}

}  // namespace tvx
