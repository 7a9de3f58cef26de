/*
 * Checks how the 25 by 80 text screen is fitted to a terminal: how many rows show, where the
 * screen starts, and which glyph each PC character gets. The glyph tables depend on both the UTF-8
 * flag and a callback that accepts or refuses a wide glyph.
 */
#include "terminal/screen_fit.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "terminal/glyph_table.h"

namespace tvx {
namespace {

TEST(ScreenFit, RowsShownForTerminalSizes) {
    struct Case {
        int lines, columns, rows;
    };
    // A terminal of 24 lines loses one row; below 24 lines or 80 columns nothing shows, hence 0.
    const Case cases[] = {
        {25, 80, 25}, {40, 120, 25}, {24, 80, 24}, {24, 200, 24},
        {23, 80, 0},  {25, 79, 0},   {20, 60, 0},  {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(visible_screen_rows(c.lines, c.columns), c.rows) << c.lines << "x" << c.columns;
}

TEST(ScreenFit, TextScreenCentredInLargerTerminals) {
    struct Case {
        int lines, columns;
        ScreenOrigin origin;
    };
    // The origin is half the spare space, rounded down: 30 lines leave 5 spare, so row 2. A single
    // spare line or column gives 0, as does being one line short.
    const Case cases[] = {
        {25, 80, {0, 0}},    {24, 80, {0, 0}}, {30, 100, {2, 10}}, {40, 120, {7, 20}},
        {50, 160, {12, 40}}, {26, 81, {0, 0}}, {27, 82, {1, 1}},   {24, 200, {0, 60}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centred_origin(c.lines, c.columns, 25, 80), c.origin)
            << c.lines << "x" << c.columns;
}

bool every_glyph_fits(wchar_t) {
    return true;
}
bool no_wide_glyph_fits(wchar_t) {
    return false;
}

TEST(GlyphTable, BoxLinesAreUnicodeInUtf8AndAsciiOtherwise) {
    GlyphTable unicode = make_glyph_table(true, every_glyph_fits);
    GlyphTable ascii = make_glyph_table(false, every_glyph_fits);
    struct Case {
        unsigned char pc;
        wchar_t unicode, ascii;
    };
    const Case cases[] = {
        {0xDA, L'\u250C', '+'}, {0xC4, L'\u2500', '-'}, {0xB3, L'\u2502', '|'},
        {0xC9, L'\u2554', '+'}, {0xCD, L'\u2550', '='}, {0xBA, L'\u2551', '|'},
        {'A', 'A', 'A'},        {0x00, ' ', ' '},       {0xDB, L'\u2588', '#'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unicode[c.pc], c.unicode) << std::hex << int{c.pc};
        EXPECT_EQ(ascii[c.pc], c.ascii) << std::hex << int{c.pc};
    }
    // Covers the whole table, beyond the characters listed above.
    for (wchar_t glyph : ascii)
        EXPECT_LT(glyph, 0x80);
    // a terminal that cannot show a glyph in one column gets ASCII for it
    EXPECT_EQ(make_glyph_table(true, no_wide_glyph_fits)[0xDA], '+');
}

}  // namespace
}  // namespace tvx
