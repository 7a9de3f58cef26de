/*
 * Drives the value cursor of a CC-type plot, first as a bare step function and then through whole
 * plots run from scripted keys. The rig keeps one shot per key, taken while the plot waits for it,
 * so shots[n] shows the effect of the first n keys and shots[0] the untouched plot. Grid index x
 * stands for the value x / 100. Most checks after leaving the cursor compare a later shot with
 * shots[0], which shows that line and boxes have gone entirely.
 */
#include "plots/value_cursor.h"

#include <gtest/gtest.h>

#include "cc_test_plot.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::SessionRig;

TEST(ValueCursorMove, StepsAndEnds) {
    // One step from x with a scan code: the index it leads to, and whether it ran past an end.
    // Landing exactly on an end is no hit: 375 + 25 = 400 is a plain move, while 376 + 25 = 401 is
    // held at 400 and counts as one.
    struct Case {
        int x;
        std::uint8_t scan;
        int to;
        bool hit;
    };
    const Case cases[] = {
        {100, scan::kRight, 101, false}, {399, scan::kRight, 400, false},
        {400, scan::kRight, 400, true},  {1, scan::kLeft, 0, false},
        {0, scan::kLeft, 0, true},       {375, scan::kTab, 400, false},
        {376, scan::kTab, 400, true},    {25, scan::kBackspace, 0, false},
        {24, scan::kBackspace, 0, true}, {100, scan::kUp, 100, false},
        {100, 0x2F, 100, false},  // V again does nothing inside the cursor
    };
    for (const Case& c : cases) {
        CursorMove move = move_value_cursor(c.x, c.scan);
        EXPECT_EQ(move.x, c.to) << c.x << " scan " << int(c.scan);
        EXPECT_EQ(move.hit_end, c.hit) << c.x << " scan " << int(c.scan);
    }
}

// The cursor's device column for grid index x on the CC-type frame.
int cursor_column(Session& session, int x) {
    // A frame has to be drawn before the conversion, because it sets up the world window that
    // world_to_device uses.
    PlotScreen plot(session);
    cc_plot_frame(plot);
    return world_to_device(plot.graphics, x, 0).x;
}

TEST(ValueCursor, StartsAtIndexOneWithItsBoxesAndLine) {
    SessionRig rig("V{Right}{Esc}{Esc}");
    testing::run_test_cc_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 4u);
    const testing::Page& at_one = rig.shots[1].page;
    EXPECT_EQ(cells_text(at_one, 2, 1, 14, kPlotCyan), "Index =1.00   ");
    EXPECT_EQ(cells_text(at_one, 16, 1, 11, kPlotWhite), "Cum =0.250 ");
    // the line from -20 to 520 with its bars at -10 and 510, over the white dashes of index 1
    PlotScreen plot(rig.session);
    // Gives this test the same coordinate mapping as the plot that was shot; the checks still read
    // the stored pages.
    cc_plot_frame(plot);
    Point bottom = world_to_device(plot.graphics, 100, -20),
          top = world_to_device(plot.graphics, 100, 520);
    // Device y grows downwards, so the walk goes from the world top at 520 to the bottom at -20.
    // It stops at the first wrong pixel rather than reporting the whole column.
    for (int y = top.y; y <= bottom.y; ++y)
        ASSERT_EQ(testing::page_pixel(at_one, bottom.x, y), kPlotCyan) << y;
    for (Point bar : {Point{95, -10}, Point{105, -10}, Point{95, 510}, Point{105, 510}}) {
        Point p = world_to_device(plot.graphics, bar.x, bar.y);
        EXPECT_EQ(testing::page_pixel(at_one, p.x, p.y), kPlotCyan) << bar.x << "," << bar.y;
    }
    // one step right: the old line is gone, the boxes follow
    const testing::Page& at_101 = rig.shots[2].page;
    EXPECT_EQ(cells_text(at_101, 2, 1, 14, kPlotCyan), "Index =1.01   ");
    int column = cursor_column(rig.session, 101);
    // If indices 100 and 101 fell on the same device column, the two pixel checks below would
    // contradict each other.
    ASSERT_NE(column, bottom.x);
    Point middle = world_to_device(plot.graphics, 100, 250);
    EXPECT_EQ(testing::page_pixel(at_101, column, middle.y), kPlotCyan);
    EXPECT_NE(testing::page_pixel(at_101, middle.x, middle.y), kPlotCyan);
    // leaving the cursor: the clean plot with its title again
    EXPECT_EQ(rig.shots[3].page, rig.shots[0].page);
}

TEST(ValueCursor, BeepsOnlyForTheFirstTwoHitsOfAnEndUntilVAgain) {
    // The keys count from 0: V is 0, the Tabs are 1 to 13, the two Rights 14 and 15, Esc 16, the
    // second V 17 and the Backspaces 18 to 22. The shot numbers below follow from this, so a key
    // added here shifts them.
    std::string keys = "V";
    for (int i = 0; i < 11; ++i)
        keys += "{Tab}";            // 375
    keys += "{Tab}";                // exactly 400: no beep
    keys += "{Tab}{Right}{Right}";  // three hits, two beeps
    keys += "{Esc}V{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Esc}{Esc}";
    SessionRig rig(keys);
    testing::run_test_cc_plot(rig.session);
    // Eleven Tabs from 100 give 100 + 11 x 25 = 375.
    EXPECT_EQ(cells_text(rig.shots[12].page, 2, 1, 11, kPlotCyan), "Index =3.75");
    EXPECT_EQ(cells_text(rig.shots[13].page, 2, 1, 11, kPlotCyan), "Index =4.00");
    EXPECT_EQ(cells_text(rig.shots[16].page, 2, 1, 11, kPlotCyan), "Index =4.00");
    // The boxes lie over the title's row, so leaving the cursor has to put the title back.
    EXPECT_EQ(cells_text(rig.shots[17].page, 1, 1, 40, kPlotCyan), testing::kTestTitle);
    // V again starts at 1.00 with both beeps re-armed; 100 - 4 x 25 = 0, then a hit
    EXPECT_EQ(cells_text(rig.shots[18].page, 2, 1, 11, kPlotCyan), "Index =1.00");
    EXPECT_EQ(cells_text(rig.shots[22].page, 2, 1, 11, kPlotCyan), "Index =0.00");
    // Two beeps for the three hits at 400, then one for the fifth Backspace at 0.
    EXPECT_EQ(rig.tones(), (std::vector<int>{800, 800, 800}));
    EXPECT_EQ(rig.machine().video_mode(), 3);
}

TEST(ValueCursor, SpaceLeavesTheCursorAndOnlyThenOpensHelp) {
    SessionRig rig("V{Space}{Space}x{Esc}");
    testing::run_test_cc_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 5u);
    EXPECT_EQ(rig.shots[2].mode, 4);
    // The first Space is used up by leaving the cursor: the page is the plain plot, still in
    // graphics mode 4. The second Space then opens the help in mode 3.
    EXPECT_EQ(rig.shots[2].page, rig.shots[0].page);
    EXPECT_EQ(rig.shots[3].mode, 3);  // HELP
    EXPECT_EQ(rig.shots[4].page, rig.shots[0].page);
}

TEST(ValueCursor, HelpBringsThePlotBackWithoutTheCursor) {
    SessionRig rig("V{Right}{Esc}{F1}x{Esc}");
    testing::run_test_cc_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 6u);
    // Shot 5 comes after x has closed the help. Equality with shot 0 shows that the restored page
    // holds no trace of the cursor moved earlier.
    EXPECT_EQ(rig.shots[5].page, rig.shots[0].page);
}

}  // namespace
}  // namespace tvx
