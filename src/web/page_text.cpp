#include "web/page_text.h"

#include <cstdint>
#include <map>

#include "pc/font8x8.h"
#include "pc/machine.h"

namespace tvx {
namespace {

constexpr int kCell = 8;
constexpr int kColumns = kGraphicsWidth / kCell;

// The printable characters by their glyphs (the first of two alike wins).
const std::map<Glyph, char>& printable_glyphs() {
    static const std::map<Glyph, char> glyphs = [] {
        std::map<Glyph, char> map;
        for (int ch = '!'; ch <= '~'; ++ch)
            map.emplace(font8x8_glyph(static_cast<std::uint8_t>(ch)), static_cast<char>(ch));
        return map;
    }();
    return glyphs;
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
            bits[gy] = static_cast<std::uint8_t>(bits[gy] | (0x80 >> gx));
        }
    }
    if (colour == 0) return ' ';
    auto found = printable_glyphs().find(bits);
    return found == printable_glyphs().end() ? ' ' : found->second;
}

bool under_font_text(const Machine& machine, int row, int col) {
    int x = col * kCell, y = row * kCell;
    for (const FontText& text : machine.font_texts()) {
        int width = kCell * static_cast<int>(text.text.size());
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
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace tvx
