/*
 * Checks how text sent to a window ends up in screen cells: line breaking, control characters,
 * scrolling, clipping and the length limit of formatted output. The tests open a window over the
 * fixture's pattern, write through the layer, then read the interior back from the machine and, in
 * places, the window's own cursor. That cursor carries over from one write to the next, so what a
 * call draws depends on the calls before it. It may also rest one column or one row past the
 * interior, where it waits for more text before a line is broken or scrolled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace tvx::testing {
namespace {

struct LayoutCase {
    const char* name;
    std::vector<std::string> writes;  // one win_printf each, wrapped
    std::vector<std::string> rows;    // the interior rows afterwards
    int cur_row, cur_col;
};

// A window 10 columns by 4 rows shows how text is laid out.
TEST_F(WindowTest, WrappedOutputLayout) {
    // In the third case the ten letters fill the row and leave the cursor at column 10, so the
    // blank has no cell and is dropped, and "klm" starts row 1. In the fourth, 13 letters do not
    // fit in the 6 columns left after "abc ": the word moves down, fills row 1 with ten letters
    // and puts "nop" on row 2.
    const std::vector<LayoutCase> cases = {
        {"fits on one line", {"hello"}, {"hello"}, 0, 5},
        {"breaks at the last blank", {"hello world"}, {"hello", "world"}, 1, 5},
        {"blank just past the edge is dropped", {"abcdefghij klm"}, {"abcdefghij", "klm"}, 1, 3},
        {"long word after a short one", {"abc defghijklmnop"}, {"abc", "defghijklm", "nop"}, 2, 3},
        {"word without blank moves to a new line",
         {"abcdef", "ghijkl"},
         {"abcdef", "ghijkl"},
         1,
         6},
        {"exact fit leaves the cursor past the edge", {"abcdefghij"}, {"abcdefghij"}, 0, 10},
        {"new line after an exact fit is not doubled",
         {"abcdefghij\nx"},
         {"abcdefghij", "x"},
         1,
         1},
        {"line feeds", {"ab\ncd\n"}, {"ab", "cd"}, 2, 0},
        {"tab to the next multiple of 8", {"a\tb"}, {"a       b"}, 0, 9},
        {"tab past the edge ends the line", {"abcdefghi\tx"}, {"abcdefghi", "x"}, 1, 1},
        {"backspace steps back", {"abc\bX"}, {"abX"}, 0, 3},
        {"backspace stops at column 0", {"\b\bX"}, {"X"}, 0, 1},
        {"carriage return and bell are skipped", {"a\rb\ac"}, {"abc"}, 0, 3},
        {"blank that starts a run past the room", {"abcdefgh", " ij"}, {"abcdefgh", "ij"}, 1, 2},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextWindow* w = open(5, 5, 4, 10);
        ASSERT_NE(w, nullptr);
        for (const std::string& text : c.writes)
            EXPECT_EQ(layer.win_printf(w, "%s", text.c_str()), 0);
        // All four rows are read, so text that strays below the expected lines is caught as well.
        for (int row = 0; row < 4; ++row) {
            std::string expected = row < static_cast<int>(c.rows.size()) ? c.rows[row] : "";
            EXPECT_EQ(interior_row(machine, *w, row), expected) << "row " << row;
        }
        EXPECT_EQ(w->cur_row, c.cur_row);
        EXPECT_EQ(w->cur_col, c.cur_col);
        // Closing gives the pattern back, so the next case opens over the same screen and not on
        // top of this window.
        layer.win_close(w);
    }
}

TEST_F(WindowTest, OutputIsInTheTextColoursAndLeavesTheHardwareCursor) {
    machine.set_cursor(24, 79);
    TextWindow* w = open(5, 5, 4, 10, 14, 4);
    layer.win_printf(w, "%d-%s", 42, "x");
    // The frame takes row 5 and column 5, so the first interior cell is (6, 6).
    EXPECT_EQ(machine.cell(6, 6), (Cell{'4', make_attr(14, 4)}));
    EXPECT_EQ(interior_row(machine, *w, 0), "42-x");
    EXPECT_EQ(machine.cursor_row(), 24);
    EXPECT_EQ(machine.cursor_col(), 79);
}

TEST_F(WindowTest, TabAtColumn75OfAFullScreenWindowEndsTheLine) {
    TextWindow* w = open(0, 0, 23, 78);
    // From column 75 the next tab stop is 80, past the 78 interior columns, so the tab acts as a
    // line break.
    layer.win_printf(w, "%s\tZ", std::string(75, 'a').c_str());
    EXPECT_EQ(interior_row(machine, *w, 0), std::string(75, 'a'));
    EXPECT_EQ(interior_row(machine, *w, 1), "Z");
}

TEST_F(WindowTest, NinetyCharacterWordIsBrokenAfterItsSeventyEighth) {
    TextWindow* w = open(0, 0, 23, 78);
    std::string word;
    for (int i = 0; i < 90; ++i)
        word += static_cast<char>('a' + i % 26);
    layer.win_printf(w, "%s", word.c_str());
    // 78 letters fill the row and the other 12 go to the next.
    EXPECT_EQ(interior_row(machine, *w, 0), word.substr(0, 78));
    EXPECT_EQ(interior_row(machine, *w, 1), word.substr(78));
    // begun in mid-line, it first moves to a line of its own
    layer.win_clear(w);
    layer.win_printf(w, "x %s", word.c_str());
    EXPECT_EQ(interior_row(machine, *w, 0), "x");
    EXPECT_EQ(interior_row(machine, *w, 1), word.substr(0, 78));
    EXPECT_EQ(interior_row(machine, *w, 2), word.substr(78));
}

TEST_F(WindowTest, OutputPastTheLastRowScrollsOnlyTheInterior) {
    use_program_shadow();
    TextWindow* lower = open(0, 0, 20, 60, 7, 1, " lower ");
    layer.win_printf(lower, "lower text");
    TextWindow* w = open(4, 6, 3, 10, 0, 3, " Title ");
    // Taken with both windows open, so the comparison below also covers the lower window's text,
    // both frames and the shadows.
    ScreenCells opened = machine.cells();
    layer.win_printf(w, "one\ntwo\nthree\n");
    // a closing new line on the last row waits: nothing scrolls yet
    EXPECT_EQ(interior_row(machine, *w, 0), "one");
    EXPECT_EQ(interior_row(machine, *w, 2), "three");
    // Row 3 is one past the last interior row (0 to 2); the scroll is put off until more output
    // arrives.
    EXPECT_EQ(w->cur_row, 3);
    layer.win_printf(w, "four\nfive");
    // "four" first forces the waiting scroll, which drops "one"; the line feed after it waits
    // again until "five" drops "two".
    EXPECT_EQ(interior_row(machine, *w, 0), "three");
    EXPECT_EQ(interior_row(machine, *w, 1), "four");
    EXPECT_EQ(interior_row(machine, *w, 2), "five");
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenCols; ++col) {
            bool interior = row >= 5 && row <= 7 && col >= 7 && col <= 16;
            if (interior) continue;
            EXPECT_EQ(machine.cell(row, col), opened[row * kScreenCols + col]) << row << "," << col;
        }
    }
    // the freed line is blank in the text colours
    layer.win_printf(w, "\n\n");
    // After "five" the first line feed only moves the cursor past the last row; the second needs a
    // new line, so one scroll follows.
    EXPECT_EQ(interior_row(machine, *w, 2), "");
    EXPECT_EQ(machine.cell(7, 7), (Cell{' ', make_attr(0, 3)}));
}

TEST_F(WindowTest, RawOutputShowsControlCharactersAsGlyphs) {
    TextWindow* w = open(5, 5, 4, 10);
    EXPECT_EQ(layer.win_put_raw(w, "a\nb\t%c", 7), 0);
    // The five characters, line feed, tab and bell (7) included, take one cell each, which is why
    // the cursor stands at column 5.
    EXPECT_EQ(interior_row(machine, *w, 0), std::string("a\nb\t\a"));
    EXPECT_EQ(w->cur_col, 5);
    layer.win_put_raw(w, "%s", "zz yyyyyy");  // raw output breaks lines too
    // "zz" ends at column 7, and after the blank there is room for 2 more characters, too few for
    // the six of "yyyyyy".
    EXPECT_EQ(interior_row(machine, *w, 0), std::string("a\nb\t\azz"));
    EXPECT_EQ(interior_row(machine, *w, 1), "yyyyyy");
}

TEST_F(WindowTest, WithWrapModeOffOutputIsClippedAtTheRightEdge) {
    layer.wrap_mode = false;
    TextWindow* w = open(5, 5, 4, 10);
    layer.win_printf(w, "abcdefgh ijklmnop\nxy");
    // Ten characters fit and "jklmnop" is dropped; the line feed still works, so "xy" starts the
    // next row.
    EXPECT_EQ(interior_row(machine, *w, 0), "abcdefgh i");
    EXPECT_EQ(interior_row(machine, *w, 1), "xy");
    EXPECT_EQ(machine.cell(6, 16).ch, 179);  // the frame is untouched
}

TEST_F(WindowTest, FormattedTextLongerThanTheScratchBufferIsRefused) {
    TextWindow* w = open(0, 0, 23, 78);
    std::string longest(449, 'x');
    EXPECT_EQ(layer.win_printf(w, "%s", longest.c_str()), 0);
    // 449 characters are the most that formatted output accepts: five rows of 78 take 390 and
    // leave 59 on row 5.
    EXPECT_EQ(interior_row(machine, *w, 5), std::string(449 - 5 * 78, 'x'));
    layer.win_clear(w);
    ScreenCells before = machine.cells();
    std::string too_long(450, 'y');
    EXPECT_EQ(layer.win_printf(w, "%s", too_long.c_str()), -1);
    EXPECT_EQ(layer.win_put_raw(w, "%s", too_long.c_str()), -1);
    // A refused text is not cut to size: no cell is drawn and the cursor stays home.
    EXPECT_EQ(machine.cells(), before);
    EXPECT_EQ(w->cur_col, 0);
    // unformatted text has no such limit
    EXPECT_EQ(layer.win_write(w, too_long), 0);
    EXPECT_EQ(interior_row(machine, *w, 5), std::string(450 - 5 * 78, 'y'));
}

}  // namespace
}  // namespace tvx::testing
