/*
 * Looks at the bit patterns of the 8 by 8 screen font to see that characters can be told apart,
 * keep their distance from each other and sit on a common baseline, and that box-drawing
 * characters meet at the cell edges. A glyph is eight bytes, the top row first, with bit 7 as the
 * leftmost column. The small helpers test a row or a column, and draw the glyph as text for
 * failure messages.
 */
#include "pc/font8x8.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tvx {
namespace {

bool row_lit(const Glyph& glyph, int row) {
    return glyph[row] != 0;
}
bool column_lit(const Glyph& glyph, int column) {
    for (std::uint8_t bits : glyph) {
        if ((bits >> (7 - column)) & 1) return true;
    }
    return false;
}

std::string picture(const Glyph& glyph) {
    std::string text;
    for (std::uint8_t bits : glyph) {
        for (int x = 0; x < 8; ++x)
            text += (bits >> (7 - x)) & 1 ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(Font8x8, EveryPrintableCharacterHasItsOwnGlyph) {
    EXPECT_EQ(font8x8_glyph(' '), Glyph{});
    // Keyed by the glyph itself: emplace refuses a pattern that is already there and returns the
    // earlier entry, so the message can name both characters.
    std::map<Glyph, int> seen;
    for (int ch = 0x21; ch <= 0x7E; ++ch) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(ch));
        EXPECT_NE(glyph, Glyph{}) << static_cast<char>(ch);
        auto [it, fresh] = seen.emplace(glyph, ch);
        EXPECT_TRUE(fresh) << static_cast<char>(ch) << " looks like "
                           << static_cast<char>(it->second);
        // two dark columns to the right and one to the left keep characters apart
        EXPECT_FALSE(column_lit(glyph, 0) || column_lit(glyph, 6) || column_lit(glyph, 7))
            << static_cast<char>(ch) << "\n"
            << picture(glyph);
    }
    // These extended codes only need a glyph that is not blank; the margins asked for above do not
    // apply to box characters, which must reach the cell edge.
    for (int ch :
         {0xF8, 0xF1, 0xB3, 0xC4, 0xDA, 0xBF, 0xC0, 0xD9, 0xBA, 0xCD, 0xC9, 0xBB, 0xC8, 0xBC}) {
        EXPECT_NE(font8x8_glyph(static_cast<std::uint8_t>(ch)), Glyph{}) << ch;
    }
}

TEST(Font8x8, CapitalsStandOnTheBaselineAndOnlyDescendersGoBelow) {
    for (int ch = 'A'; ch <= 'Z'; ++ch) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(ch));
        // Capitals span rows 0 to 6. Row 7 stays dark and separates them from the text line below.
        EXPECT_TRUE(row_lit(glyph, 0) && row_lit(glyph, 6) && !row_lit(glyph, 7))
            << static_cast<char>(ch) << "\n"
            << picture(glyph);
    }
    for (int ch = 'a'; ch <= 'z'; ++ch) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(ch));
        bool descender = std::string("gjpqy").find(static_cast<char>(ch)) != std::string::npos;
        // An equality, so it fails both for a descender that stops short and for another letter
        // that hangs too low.
        EXPECT_EQ(row_lit(glyph, 7), descender) << static_cast<char>(ch) << "\n" << picture(glyph);
        EXPECT_TRUE(descender || row_lit(glyph, 6)) << static_cast<char>(ch);
    }
}

TEST(Font8x8, BoxLinesRunToTheCellEdgesSoFramesJoin) {
    EXPECT_EQ(font8x8_glyph(0xC4)[3], 0xFF);  // single horizontal
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(font8x8_glyph(0xB3)[y], 0x10);  // single vertical
    // 0x1F lights columns 3 to 7: from the column of the vertical line, 0x10, to the right edge of
    // the cell.
    EXPECT_EQ(font8x8_glyph(0xDA)[3], 0x1F);      // corner meets the horizontal
    EXPECT_EQ(font8x8_glyph(0xDA)[7], 0x10);      // and the vertical
}

}  // namespace
}  // namespace tvx
