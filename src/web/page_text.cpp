/*
 * Reads text back from the graphics page by comparing pixels with the font. graphics_page_text
 * walks the cells and blanks those under a font text; for the others cell_character gathers the
 * lit pixels into a glyph, which printable_glyph looks up. Nothing is kept between calls.
 */
#include "web/page_text.h"

#include <cstdint>

#include "pc/font8x8.h"
#include "pc/machine.h"

namespace tvx {
namespace {

constexpr int kCell = 8;
constexpr int kColumns = kGraphicsWidth / kCell;

// The printable character whose glyph bits are (the first of two alike), or
// a blank.
char printable_glyph(const Glyph& bits) {
    for (int ch = '!'; ch <= '~'; ++ch)
        if (font8x8_glyph(static_cast<std::uint8_t>(ch)) == bits) return static_cast<char>(ch);
    return ' ';
}

char cell_character(const Machine& machine, int row, int col) {
    Glyph bits{};
    int colour = 0;
    for (int gy = 0; gy < kCell; ++gy) {
        for (int gx = 0; gx < kCell; ++gx) {
            int pixel = machine.pixel(col * kCell + gx, row * kCell + gy);
            if (pixel == 0) continue;
            if (colour != 0 && pixel != colour) return ' ';
            colour = pixel;
            // The leftmost pixel is the high bit: gx 0 sets 0x80, gx 7 sets 0x01.
            bits[gy] = static_cast<std::uint8_t>(bits[gy] | (0x80 >> gx));
        }
    }
    return colour == 0 ? ' ' : printable_glyph(bits);
}

bool under_font_text(const Machine& machine, int row, int col) {
    int x = col * kCell, y = row * kCell;
    for (const FontText& text : machine.font_texts()) {
        int width = kCell * static_cast<int>(text.text.size());
        // A two-character text at x 100 ends before 116, so it touches columns 12 to 14.
        if (x + kCell > text.x && x < text.x + width && y + kCell > text.y && y < text.y + kCell)
            return true;
    }
    return false;
}

}  // namespace

std::string graphics_page_text(const Machine& machine) {
    std::string text;
    for (int row = 0; row < kScreenRows; ++row) {
        std::string line;
        for (int col = 0; col < kColumns; ++col)
            line += under_font_text(machine, row, col) ? ' ' : cell_character(machine, row, col);
        // For a blank line the search gives npos, and npos + 1 wraps to 0, which erases it all.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace tvx
