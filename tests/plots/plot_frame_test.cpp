/*
 * Draws the two plot frames on a scripted machine and reads single pixels back to check boxes,
 * ticks and lines. Each test enters the plot screen first and then draws, since the frame
 * functions work on the PlotScreen that enter_plot_screen has prepared. The expected positions are
 * mostly given in world units and sent through world_to_device, using the viewport and window the
 * frame left in plot.graphics, so those are checked before the pixels.
 */
#include "plots/plot_frame.h"

#include <gtest/gtest.h>

#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::page_pixel;
using testing::SessionRig;

// Takes device coordinates; a world point has to pass through world_to_device first.
int pixel_at(const Machine& machine, Point p) {
    return machine.pixel(p.x, p.y);
}

TEST(CcPlotFrame, BoxTicksAndDashedIndexLinesInTheirColours) {
    SessionRig rig("");
    PlotScreen plot(rig.session);
    enter_plot_screen(plot);
    cc_plot_frame(plot);
    const Graphics& g = plot.graphics;
    const Machine& m = rig.machine();
    EXPECT_EQ(m.video_mode(), 4);
    EXPECT_EQ(m.colour_select_register(), 0x20);
    EXPECT_EQ(g.viewport, (Rect{3, 29, 315, 197}));
    // The window's y runs from 520 at the top down to -20, while device y grows downwards, so
    // world_to_device turns the axis over.
    EXPECT_EQ(g.window, (Rect{-5, 520, 405, -20}));
    EXPECT_EQ(g.world, 1);

    // the box's four corners and a point on each side
    for (Point corner : {Point{-5, -20}, Point{-5, 520}, Point{405, 520}, Point{405, -20},
                         Point{-5, 250}, Point{200, 520}, Point{405, 250}, Point{200, -20}})
        EXPECT_EQ(pixel_at(m, world_to_device(g, corner.x, corner.y)), kPlotCyan)
            << corner.x << "," << corner.y;
    // ticks inside both sides at every 100, nothing between them
    for (int y = 0; y <= 500; y += 100) {
        // The sides stand at -5 and 405, so -2 and 402 are lit only if the tick reaches inwards
        // from the side.
        EXPECT_EQ(pixel_at(m, world_to_device(g, -2, y)), kPlotCyan) << y;
        EXPECT_EQ(pixel_at(m, world_to_device(g, 402, y)), kPlotCyan) << y;
    }
    EXPECT_EQ(pixel_at(m, world_to_device(g, -2, 50)), kPlotBlack);

    // the dashed lines, from y = 0 up: every fourth step left out
    for (auto [x, colour] : {std::pair{100, kPlotWhite}, {200, kPlotCyan}, {300, kPlotCyan}}) {
        // The dash pattern counts device pixels, not world units, so both ends are converted
        // before stepping. Step 0 is lit, steps 4, 8 and 12 are black, and the three between them
        // carry the line's colour.
        Point from = world_to_device(g, x, 0), to = world_to_device(g, x, 500);
        ASSERT_EQ(from.x, to.x);
        for (int step = 0; step <= from.y - to.y; ++step) {
            int expected = step > 0 && step % 4 == 0 ? kPlotBlack : colour;
            ASSERT_EQ(m.pixel(from.x, from.y - step), expected) << "x " << x << " step " << step;
        }
        EXPECT_EQ(m.pixel(from.x, to.y - 1), kPlotBlack) << "stops at 500";
    }
    // text rows 0 to 2 stay free above the box
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < kGraphicsWidth; ++x)
            ASSERT_EQ(m.pixel(x, y), kPlotBlack) << x << "," << y;
}

TEST(PpPlotFrame, BoxTicksAndMagentaDiagonal) {
    SessionRig rig("");
    PlotScreen plot(rig.session);
    enter_plot_screen(plot);
    pp_plot_frame(plot);
    const Graphics& g = plot.graphics;
    const Machine& m = rig.machine();
    EXPECT_EQ(g.viewport, (Rect{10, 5, 190, 195}));
    // The box spans 1050 world units each way, on 160 pixels across (28 to 188) and 177 down (6 to
    // 183).
    EXPECT_EQ(world_to_device(g, -30, -30), (Point{28, 183}));
    EXPECT_EQ(world_to_device(g, 1020, 1020), (Point{188, 6}));
    for (Point p : {Point{-30, -30}, Point{-30, 1020}, Point{1020, 1020}, Point{1020, -30},
                    Point{500, -30}, Point{-30, 500}, Point{500, 1020}, Point{1020, 500}})
        EXPECT_EQ(pixel_at(m, world_to_device(g, p.x, p.y)), kPlotCyan) << p.x << "," << p.y;
    for (int t = 0; t <= 800; t += 200) {
        // Halfway between the side at -30 and world 0, so a tick has to extend at least this far
        // into the box.
        EXPECT_EQ(pixel_at(m, world_to_device(g, -15, t)), kPlotCyan) << t;
        EXPECT_EQ(pixel_at(m, world_to_device(g, t, -15)), kPlotCyan) << t;
    }
    EXPECT_EQ(pixel_at(m, world_to_device(g, -15, 1000)), kPlotBlack) << "no tick at 1.0";
    // the diagonal: both ends, one pixel per row between them
    Point origin = world_to_device(g, 0, 0), top = world_to_device(g, 1000, 1000);
    EXPECT_EQ(pixel_at(m, origin), kPlotMagenta);
    EXPECT_EQ(pixel_at(m, top), kPlotMagenta);
    int magenta = 0;
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int x = 0; x < kGraphicsWidth; ++x)
            magenta += m.pixel(x, y) == kPlotMagenta;
    // The line is steeper than 45 degrees on the screen, 177 rows to 160 columns for the same
    // world distance, so it has one pixel in each row. The count therefore equals the rows from
    // end to end, both included, and fails if magenta appears anywhere else.
    EXPECT_EQ(magenta, origin.y - top.y + 1);
    // nothing right of the box, where the labels go
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int x = 26 * 8; x < kGraphicsWidth; ++x)
            ASSERT_EQ(m.pixel(x, y), kPlotBlack) << x << "," << y;
}

TEST(PlotScreen, LeavingReturnsToColourTextMode) {
    SessionRig rig("");
    PlotScreen plot(rig.session);
    enter_plot_screen(plot);
    // Has to follow enter_plot_screen, so that the text mode read below is the result of leaving
    // the plot.
    leave_plot_screen(plot);
    EXPECT_EQ(rig.machine().video_mode(), 3);
}

}  // namespace
}  // namespace tvx
