// Readers for the mode-4 page, written from the adapter's documented layout
// (not from the program's own address code): pixels, text cells drawn with
// our font, and PCX files decoded back to pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/font8x8.h"
#include "pc/machine.h"
#include "screen/graphics.h"

namespace tvx::testing {

using Page = std::array<std::uint8_t, kGraphicsPageBytes>;

// Odd rows in the second bank, 8 KiB up; 80 bytes a row, four pixels a byte.
inline int page_offset(int x, int y) {
    return (y & 1) * 0x2000 + 80 * (y >> 1) + (x >> 2);
}

inline int page_pixel(const Page& page, int x, int y) {
    return (page[page_offset(x, y)] >> (6 - 2 * (x & 3))) & 3;
}

// The character of our font drawn in colour on black in cell (column, row),
// or '?' when the cell holds anything else.
inline char cell_char(const Page& page, int column, int row, int colour) {
    for (int c = 32; c < 127; ++c) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(c));
        bool same = true;
        for (int gy = 0; gy < 8 && same; ++gy)
            for (int gx = 0; gx < 8 && same; ++gx) {
                int lit = (glyph[gy] >> (7 - gx)) & 1;
                same = page_pixel(page, column * 8 + gx, row * 8 + gy) == (lit ? colour : 0);
            }
        if (same) return static_cast<char>(c);
    }
    return '?';
}

// count cells of a text row read as characters of one colour.
inline std::string cells_text(const Page& page, int column, int row, int count, int colour) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += cell_char(page, column + i, row, colour);
    return text;
}

// The 320x200 colours of a page and of a mode-4 PCX file, row by row.
// The lit pixels of ch's glyph are all colour, the cell's top-left corner at at.
inline bool glyph_at(const Page& page, char ch, Point at, int colour) {
    const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(ch));
    for (int gy = 0; gy < 8; ++gy) {
        for (int gx = 0; gx < 8; ++gx) {
            bool lit = (glyph[gy] >> (7 - gx)) & 1;
            if (lit && page_pixel(page, at.x + gx, at.y + gy) != colour) return false;
        }
    }
    return true;
}

inline std::vector<int> page_pixels(const Page& page) {
    std::vector<int> pixels;
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int x = 0; x < kGraphicsWidth; ++x)
            pixels.push_back(page_pixel(page, x, y));
    return pixels;
}

inline std::vector<int> pcx_pixels(const std::string& file) {
    std::vector<std::uint8_t> lines;
    for (std::size_t i = 128; i < file.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(file[i]);
        if (byte >= 0xC0 && i + 1 < file.size()) {
            lines.insert(lines.end(), byte & 0x3F, static_cast<std::uint8_t>(file[++i]));
        } else {
            lines.push_back(byte);
        }
    }
    Page page{};
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int b = 0; b < 80 && y * 80 + b < static_cast<int>(lines.size()); ++b)
            page[page_offset(0, y) + b] = lines[y * 80 + b];
    return page_pixels(page);
}

}  // namespace tvx::testing
