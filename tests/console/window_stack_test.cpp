/*
 * Checks how windows are opened, closed, hidden and reordered on the layer's stack, and that the
 * screen always ends up as the remaining windows alone would leave it. The tests mostly work by
 * comparison: they take a copy of all cells, change the stack, and compare the cells with that
 * copy or with a scene built another way. The pattern under the windows makes a cell that is not
 * given back visible. Opening, activating or showing a window puts it on top, and only the top one
 * takes output, so scenes are written to as they are built.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "window_fixture.h"

namespace tvx::testing {
namespace {

TEST_F(WindowTest, OpenDrawsFrameTitlesAndBlankInterior) {
    TextWindow* w = layer.win_open({2, 3, 3, 10},
                                   {.text = {1, 7},
                                    .frame = FrameKind::kSingle,
                                    .frame_colours = {4, 7},
                                    .title_colours = {14, 1},
                                    .foot_colours = {15, 2}},
                                   "Ab", "Foot");
    ASSERT_NE(w, nullptr);
    // The sizes asked for are those of the interior; the frame adds one cell on each side, so 3 by
    // 10 becomes 5 by 12. last_row and last_col are still the last interior cells on the screen: 2
    // + 3 = 5 and 3 + 10 = 13.
    EXPECT_EQ(w->rows, 5);
    EXPECT_EQ(w->cols, 12);
    EXPECT_EQ(w->last_row, 5);
    EXPECT_EQ(w->last_col, 13);
    EXPECT_EQ(row_text(machine, 2, 3, 14), "┌────Ab────┐");
    EXPECT_EQ(row_text(machine, 4, 3, 14), "│          │");
    EXPECT_EQ(row_text(machine, 6, 3, 14), "└───Foot───┘");
    EXPECT_EQ(machine.cell(2, 3).ch, 218);
    EXPECT_EQ(machine.cell(4, 3).ch, 179);
    EXPECT_EQ(machine.cell(2, 3).attr, make_attr(4, 7));
    // the title starts at left + (cols - length) / 2, in its own colours
    EXPECT_EQ(machine.cell(2, 8), (Cell{'A', make_attr(14, 1)}));
    // The foot is centred in the same way: 3 + (12 - 4) / 2 = 7.
    EXPECT_EQ(machine.cell(6, 7), (Cell{'F', make_attr(15, 2)}));
    for (int row = 3; row <= 5; ++row)
        for (int col = 4; col <= 13; ++col)
            EXPECT_EQ(machine.cell(row, col), (Cell{' ', make_attr(1, 7)})) << row << "," << col;
    EXPECT_EQ(layer.top(), w);
    EXPECT_EQ(w->cur_row, 0);
    EXPECT_EQ(w->cur_col, 0);
}

TEST_F(WindowTest, OtherBorderKindsDrawDoubleLines) {
    TextWindow* w = layer.win_open({0, 0, 1, 1}, {.text = {7, 0},
                                                  .frame = FrameKind::kDouble,
                                                  .frame_colours = {7, 0},
                                                  .title_colours = {7, 0},
                                                  .foot_colours = {7, 0}});
    ASSERT_NE(w, nullptr);
    // The smallest interior, 1 by 1, gives a 3 by 3 frame in which each border character shows up
    // once or twice.
    EXPECT_EQ(row_text(machine, 0, 0, 2), "╔═╗");
    EXPECT_EQ(row_text(machine, 1, 0, 2), "║ ║");
    EXPECT_EQ(row_text(machine, 2, 0, 2), "╚═╝");
}

TEST_F(WindowTest, BorderlessWindowUsesTheWholeFrame) {
    TextWindow* w = layer.win_open({5, 5, 2, 4}, {.text = {7, 0},
                                                  .frame = FrameKind::kNone,
                                                  .frame_colours = {7, 0},
                                                  .title_colours = {7, 0},
                                                  .foot_colours = {7, 0}});
    ASSERT_NE(w, nullptr);
    // Without a frame nothing is added to the size: the interior starts at row 5 itself and its
    // last column is 5 + 4 - 1 = 8.
    EXPECT_EQ(w->rows, 2);
    EXPECT_EQ(w->first_row(), 5);
    EXPECT_EQ(w->last_col, 8);
    layer.win_printf(w, "abcd");
    EXPECT_EQ(interior_row(machine, *w, 0), "abcd");
}

TEST_F(WindowTest, TitleLongerThanTheFrameStartsLeftOfItAndStaysInside) {
    ScreenCells before = machine.cells();
    TextWindow* w = open(4, 10, 1, 4, 7, 1, "0123456789");  // frame 6 wide, title 10
    ASSERT_NE(w, nullptr);
    // start = 10 + (6 - 10) / 2 = 8: "01" would fall left of the frame
    std::string row;
    for (int col = 10; col < 16; ++col)
        row += static_cast<char>(machine.cell(4, col).ch);
    // Characters 2 to 7 of the title fall on columns 10 to 15 and cover the whole top edge,
    // corners included.
    EXPECT_EQ(row, "234567");
    // The two columns on either side are where the cut ends of the title would have landed.
    for (int col : {8, 9, 16, 17})
        EXPECT_EQ(machine.cell(4, col), before[4 * kScreenCols + col]);
    layer.win_close(w);
    EXPECT_EQ(machine.cells(), before) << screen_differences(before, machine.cells());
}

TEST_F(WindowTest, OpenAndCloseLeaveTheScreenAndHardwareCursorAsTheyWere) {
    machine.set_cursor(20, 33);
    ScreenCells before = machine.cells();
    TextWindow* w = open(3, 4, 5, 20);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(machine.cursor_row(), 20);
    EXPECT_EQ(machine.cursor_col(), 33);
    EXPECT_EQ(layer.win_close(w), 0);
    EXPECT_EQ(machine.cells(), before) << screen_differences(before, machine.cells());
    EXPECT_EQ(layer.top(), nullptr);
    // The layer answers for a pointer it no longer holds, so a second close returns -1 and changes
    // nothing on the stack.
    EXPECT_FALSE(layer.is_open(w));
    EXPECT_EQ(layer.win_close(w), -1);
    EXPECT_EQ(layer.win_close(nullptr), -1);
}

TEST_F(WindowTest, FramesOffTheScreenOrWithoutInteriorAreRefused) {
    ScreenCells before = machine.cells();
    EXPECT_EQ(open(0, 0, 24, 78), nullptr);  // 26 rows
    // The frame would be 80 columns wide starting at column 1, and so end at column 80.
    EXPECT_EQ(open(0, 1, 23, 78), nullptr);  // past column 79
    EXPECT_EQ(open(-1, 0, 3, 3), nullptr);
    EXPECT_EQ(open(2, -1, 3, 3), nullptr);
    // Zero rows leave no interior, although the frame itself would fit on the screen.
    EXPECT_EQ(open(2, 2, 0, 3), nullptr);
    // A refusal comes without a trace: no cell is drawn and nothing is put on the stack.
    EXPECT_EQ(machine.cells(), before);
    EXPECT_EQ(layer.top(), nullptr);
}

TEST_F(WindowTest, FullScreenWindowCastsNoShadow) {
    use_program_shadow();
    TextWindow* w = open(0, 0, 23, 78);
    ASSERT_NE(w, nullptr);
    // A window without a shadow has a null pointer here, so code that reads the covered cells must
    // test it first.
    EXPECT_EQ(w->shadow, nullptr);
}

TEST_F(WindowTest, ShadowThatWouldLeaveTheScreenIsNotDrawnAtAll) {
    use_program_shadow();
    ScreenCells before = machine.cells();
    TextWindow* right = open(2, 50, 3, 28);   // frame ends at column 79
    TextWindow* bottom = open(20, 0, 3, 10);  // frame ends at row 24
    ASSERT_NE(right, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The shadow reaches two columns right and one row down, so these frames would need columns 80
    // and 81, and row 25. It is left out whole, even the part that would fit.
    EXPECT_EQ(right->shadow, nullptr);
    EXPECT_EQ(bottom->shadow, nullptr);
    EXPECT_EQ(machine.cell(5, 49), before[5 * kScreenCols + 49]);
}

TEST_F(WindowTest, MenuWindowShadowDarkensRowBelowAndTwoColumnsRight) {
    use_program_shadow();
    ScreenCells before = machine.cells();
    TextWindow* w = open(2, 3, 14, 30);  // frame rows 2..17, columns 3..34
    ASSERT_NE(w, nullptr);
    std::set<std::pair<int, int>> shadow;
    // The shadow is offset from the frame: the strip below starts two columns in and ends two past
    // the right edge, and the strip at the side starts one row down. That makes 32 cells in row 18
    // and 15 * 2 = 30 beside the frame, 62 in all.
    for (int col = 5; col <= 36; ++col)
        shadow.insert({18, col});
    for (int row = 3; row <= 17; ++row)
        shadow.insert({row, 35}), shadow.insert({row, 36});
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenCols; ++col) {
            bool in_frame = row >= 2 && row <= 17 && col >= 3 && col <= 34;
            if (in_frame) continue;
            Cell expected = before[row * kScreenCols + col];
            // The shadow set by the fixture ends in a character of 0, which leaves the covered
            // character alone and changes just the attribute.
            if (shadow.count({row, col}) != 0) expected.attr = 0x08;  // character kept
            EXPECT_EQ(machine.cell(row, col), expected) << row << "," << col;
        }
    }
    ASSERT_NE(w->shadow, nullptr);
    // The window keeps one covered cell for each shadow cell; closing has to give these back as
    // well as the cells under the frame.
    EXPECT_EQ(w->shadow->covered.size(), shadow.size());
    layer.win_close(w);
    EXPECT_EQ(machine.cells(), before) << screen_differences(before, machine.cells());
}

TEST_F(WindowTest, ShadowWithACharacterReplacesTheCharacters) {
    layer.set_shadow(1, 8, 0, 177);
    TextWindow* w = open(2, 3, 2, 2);  // frame rows 2..5, columns 3..6
    ASSERT_NE(w, nullptr);
    // The frame ends at row 5 and column 6, so these are the first cell of the strip below and one
    // in the outer column of the side strip.
    EXPECT_EQ(machine.cell(6, 5), (Cell{177, 0x08}));
    EXPECT_EQ(machine.cell(3, 8), (Cell{177, 0x08}));
}

// Three overlapping windows with text and shadows, opened with or without a
// fourth between the first and the others.
struct StackScene {
    explicit StackScene(WindowTest& test) : test(test) {}

    // Each call opens its window on top of those already there, so the order of the calls is the
    // stacking order. The frames overlap: base covers rows 1 to 12 and columns 1 to 42, middle
    // rows 4 to 13 and columns 20 to 51, upper rows 6 to 13 and columns 10 to 31, top rows 9 to 15
    // and columns 28 to 41.
    TextWindow* base() { return scene(test.open(1, 1, 10, 40, 7, 1), "base window text"); }
    TextWindow* middle() { return scene(test.open(4, 20, 8, 30, 0, 3), "the window to close"); }
    TextWindow* upper() { return scene(test.open(6, 10, 6, 20, 15, 4), "an upper window"); }
    TextWindow* top() { return scene(test.open(9, 28, 5, 12, 0, 2), "on top"); }

    TextWindow* scene(TextWindow* w, const char* text) {
        EXPECT_NE(w, nullptr);
        // Written at once, while the window is still on top; later output would be refused. The
        // two lines leave its cursor at row 2, column 0, which later checks rely on.
        test.layer.win_printf(w, "%s\n%s\n", text, text);
        return w;
    }
    WindowTest& test;
};

TEST_F(WindowTest, ClosingAWindowUnderTwoOthersLeavesTheScreenAsIfNeverOpened) {
    use_program_shadow();
    ScreenCells background = machine.cells();
    StackScene scene(*this);
    TextWindow* base = scene.base();
    TextWindow* upper = scene.upper();
    TextWindow* top = scene.top();
    // The reference is the same scene built without the middle window.
    ScreenCells never_opened = machine.cells();
    layer.win_close(top);
    layer.win_close(upper);
    layer.win_close(base);
    // The second half is comparable only if it starts from the same background, so a failure here
    // ends the test.
    ASSERT_EQ(machine.cells(), background);

    base = scene.base();
    TextWindow* middle = scene.middle();
    upper = scene.upper();
    top = scene.top();
    // Shows that the middle window can be seen at all; otherwise the comparison after the close
    // would prove nothing.
    ASSERT_NE(machine.cells(), never_opened);
    EXPECT_EQ(layer.win_close(middle), 0);
    EXPECT_EQ(machine.cells(), never_opened) << screen_differences(never_opened, machine.cells());
    EXPECT_EQ(layer.top(), top);
    // The links close up over the gap: upper now lies directly on base.
    EXPECT_EQ(top->below, upper);
    EXPECT_EQ(upper->below, base);
    // the windows above kept their cursors and still take output on top
    EXPECT_EQ(layer.win_printf(top, "!"), 0);
    // The cursor was left at row 2, column 0 by the scene's two lines, and closing a lower window
    // must not move it.
    EXPECT_EQ(machine.cell(top->first_row() + 2, top->first_col()).ch, '!');
    layer.win_close(top);
    layer.win_close(upper);
    layer.win_close(base);
    EXPECT_EQ(machine.cells(), background) << screen_differences(background, machine.cells());
}

// A window reopened into its slot takes the place of the one the slot held,
// even from under another window: the stack holds as many windows as before
// and the screen is as if the old one had never been opened.
TEST_F(WindowTest, ReopeningIntoASlotTakesThePlaceOfTheWindowItHeld) {
    use_program_shadow();
    const WindowPlace place{4, 4, 5, 20}, above{2, 10, 4, 30};
    TextWindow* slot = nullptr;
    // With a null slot there is nothing to replace: the window is simply opened and stored in the
    // slot.
    layer.win_reopen(slot, place, kWhiteOnBlue, " Old ");
    layer.win_printf(slot, "old text");
    layer.win_open(above, kRedOnWhite);
    TextWindow* fresh = layer.win_reopen(slot, place, kBlackOnGreen, " New ");
    // The slot is updated by the call itself and holds the same window that is returned.
    EXPECT_EQ(fresh, slot);
    EXPECT_EQ(layer.open_count(), 2u);
    // The new window does not inherit the old one's place in the order: it lies over the window
    // that had covered the slot.
    EXPECT_EQ(layer.top(), fresh);

    // A second machine with the same pattern gets the two remaining windows, opened in their final
    // order, and serves as the expected screen.
    Machine reference;
    fill_pattern(reference);
    WindowLayer expected(reference);
    expected.windows_init();
    // The shadow has to be set before the windows open and match the one in use above, or the
    // screens would differ in the shadow cells.
    expected.set_shadow(1, 8, 0, 0);
    expected.win_open(above, kRedOnWhite);
    expected.win_open(place, kBlackOnGreen, " New ");
    EXPECT_EQ(machine.cells(), reference.cells())
        << screen_differences(reference.cells(), machine.cells());
}

TEST_F(WindowTest, ActivatingALowerWindowShowsItAsIfOpenedLast) {
    use_program_shadow();
    StackScene scene(*this);
    scene.middle();
    scene.upper();
    scene.base();
    // The reference order from bottom to top is middle, upper, base. Activating base in the order
    // base, middle, upper must lead to the same screen.
    ScreenCells base_last = machine.cells();
    // Each close takes whichever window is on top at that moment, so the three go in reverse order
    // of opening.
    layer.win_close(layer.top());
    layer.win_close(layer.top());
    layer.win_close(layer.top());

    TextWindow* base = scene.base();
    scene.middle();
    scene.upper();
    EXPECT_EQ(layer.win_activate(base), 0);
    EXPECT_EQ(machine.cells(), base_last) << screen_differences(base_last, machine.cells());
    EXPECT_EQ(layer.top(), base);
    // Activating the window already on top succeeds and leaves the screen alone.
    EXPECT_EQ(layer.win_activate(base), 0);
    EXPECT_EQ(machine.cells(), base_last);
}

TEST_F(WindowTest, ToggleHidesAndShowsAWindowWithItsContents) {
    use_program_shadow();
    StackScene scene(*this);
    TextWindow* base = scene.base();
    ScreenCells without = machine.cells();
    TextWindow* upper = scene.upper();
    ScreenCells with = machine.cells();

    EXPECT_EQ(layer.win_toggle(upper), 0);
    EXPECT_EQ(machine.cells(), without) << screen_differences(without, machine.cells());
    EXPECT_EQ(layer.top(), base);
    // A hidden window is off the stack but still open: the layer keeps it with its contents, and
    // it refuses output until it is shown again.
    EXPECT_FALSE(upper->on_stack);
    EXPECT_TRUE(layer.is_open(upper));
    EXPECT_EQ(layer.win_printf(upper, "hidden"), -1);

    EXPECT_EQ(layer.win_toggle(upper), 0);
    EXPECT_EQ(machine.cells(), with) << screen_differences(with, machine.cells());
    EXPECT_EQ(layer.top(), upper);
    // its cursor carried on where it stopped
    layer.win_printf(upper, "more");
    EXPECT_EQ(interior_row(machine, *upper, 1), "an upper window");
    // The cursor was at row 2 when the window was hidden; the refused "hidden" neither moved it
    // nor left text.
    EXPECT_EQ(interior_row(machine, *upper, 2), "more");
}

TEST_F(WindowTest, ToggleOfALowerWindowHidesItFromUnderTheOthers) {
    use_program_shadow();
    StackScene scene(*this);
    TextWindow* base = scene.base();
    TextWindow* upper = scene.upper();
    ScreenCells without_middle = machine.cells();
    layer.win_close(upper);
    TextWindow* middle = scene.middle();
    upper = scene.upper();

    // A visible window is hidden wherever it lies; it is not first brought to the top.
    EXPECT_EQ(layer.win_toggle(middle), 0);
    EXPECT_EQ(machine.cells(), without_middle)
        << screen_differences(without_middle, machine.cells());
    EXPECT_EQ(layer.top(), upper);
    EXPECT_EQ(upper->below, base);
    // a hidden window can be shown again by activating it, and closed while hidden
    EXPECT_EQ(layer.win_toggle(middle), 0);
    // Showing puts the window on top, not back in its old place between base and upper.
    EXPECT_EQ(layer.top(), middle);
    EXPECT_EQ(layer.win_toggle(middle), 0);
    // Its cells were given back when it was hidden, so closing it now must not restore them a
    // second time.
    EXPECT_EQ(layer.win_close(middle), 0);
    EXPECT_EQ(machine.cells(), without_middle);
}

TEST_F(WindowTest, OnlyTheTopWindowTakesOutputAndClearing) {
    TextWindow* lower = open(2, 2, 5, 20);
    layer.win_printf(lower, "kept");
    // The two windows do not overlap, so the refusals below depend on the stacking order and not
    // on whether the lower window is covered.
    TextWindow* upper = open(10, 30, 3, 10);
    ScreenCells before = machine.cells();
    EXPECT_EQ(layer.win_printf(lower, "no"), -1);
    EXPECT_EQ(layer.win_put_raw(lower, "no"), -1);
    EXPECT_EQ(layer.win_write(lower, "no"), -1);
    EXPECT_EQ(layer.win_clear(lower), -1);
    EXPECT_EQ(layer.win_printf(nullptr, "no"), -1);
    EXPECT_EQ(machine.cells(), before);
    // The window on top still takes the call that was refused for the lower one.
    EXPECT_EQ(layer.win_clear(upper), 0);
    EXPECT_EQ(layer.win_activate(nullptr), -1);
    EXPECT_EQ(layer.win_toggle(nullptr), -1);
}

TEST_F(WindowTest, ClearBlanksTheInteriorAndHomesTheCursor) {
    TextWindow* w = open(2, 2, 3, 10, 0, 2, "T");
    layer.win_printf(w, "one\ntwo");
    ScreenCells framed = machine.cells();
    EXPECT_EQ(layer.win_clear(w), 0);
    EXPECT_EQ(w->cur_row, 0);
    EXPECT_EQ(w->cur_col, 0);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenCols; ++col) {
            // The frame covers rows 2 to 6 and columns 2 to 13. Just the cells inside it may
            // change, so the title in row 2 stays.
            bool interior = row >= 3 && row <= 5 && col >= 3 && col <= 12;
            Cell expected = interior ? Cell{' ', make_attr(0, 2)} : framed[row * kScreenCols + col];
            EXPECT_EQ(machine.cell(row, col), expected) << row << "," << col;
        }
    }
}

TEST_F(WindowTest, GotoMovesTheTopWindowCursorForTheNextOutput) {
    TextWindow* w = open(0, 0, 5, 20);
    // No window is passed, since the call acts on the top one. The position counts from the
    // interior: with the frame at (0, 0), row 2 and column 5 are screen cell (3, 6).
    layer.win_goto(2, 5);
    EXPECT_EQ(w->cur_row, 2);
    layer.win_printf(w, "x");
    EXPECT_EQ(machine.cell(3, 6).ch, 'x');
}

}  // namespace
}  // namespace tvx::testing
