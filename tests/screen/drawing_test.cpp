/*
 * Draws points, lines and text on an emulated 320 by 200 four-colour screen and compares what
 * lands in its graphics memory with pixels worked out by hand. The fixture sets the mode, the
 * drawing routines and a viewport over the full screen, and the tests then read the page either as
 * raw bytes or as the set of lit pixels. Comparing whole sets shows stray pixels as well as
 * missing ones. Pixels pile up on the page, so a test that draws several figures clears it in
 * between.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/screen_buffers.h"
#include "pc/font8x8.h"
#include "pc/machine.h"
#include "screen/graphics.h"
#include "screen/graphics_mode.h"
#include "screen/lines.h"
#include "screen/pixels.h"
#include "screen/plot_text.h"
#include "screen/screen_copy.h"

namespace tvx {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Any colour but 0 counts as lit, so the result tells where something was drawn but not in which
// colour. Being a set, it does not depend on drawing order either.
Pixels lit_pixels(const Machine& machine) {
    Pixels lit;
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            if (machine.pixel(x, y) != 0) lit.emplace(x, y);
        }
    }
    return lit;
}

// graphics is built from machine, so machine must stay declared before it: members are constructed
// in the order of their declaration, and both exist before the constructor body sets them up.
struct PlotScreen : ::testing::Test {
    PlotScreen() {
        select_cga_routines(graphics);
        set_video_mode(machine, 4, 2, 0);
        set_viewport(graphics, 0, 0, 319, 199);
    }
    Machine machine;
    Graphics graphics{machine};
};

TEST_F(PlotScreen, PixelsGoThroughTheMaskTable) {
    put_pixel(graphics, 0, 0, 1);
    put_pixel(graphics, 1, 0, 2);
    put_pixel(graphics, 2, 0, 3);
    put_pixel(graphics, 3, 0, 1);
    EXPECT_EQ(machine.graphics_page()[0], 0x6D);  // 01 10 11 01
    put_pixel(graphics, 1, 0, 0);                 // the neighbours stay
    // A byte holds four pixels, the leftmost in the top two bits. Pixel 1 owns bits 5 and 4, so
    // erasing it takes 0x20 from 0x6D and leaves 0x4D.
    EXPECT_EQ(machine.graphics_page()[0], 0x4D);
    put_pixel(graphics, 7, 1, 3);  // odd rows in the second bank
    // Pixel 7 is the last one in byte 1 of its row, so colour 3 fills the lowest two bits.
    EXPECT_EQ(machine.graphics_page()[0x2001], 0x03);
    put_pixel(graphics, 4, 3, 2);
    // Row 3 is the second row of the odd bank, hence the 80, and pixel 4 is the first one in byte
    // 1, so colour 2 appears as 10 in the top bits.
    EXPECT_EQ(machine.graphics_page()[0x2000 + 80 + 1], 0x80);
}

TEST_F(PlotScreen, NothingOutsideTheScreenNorWithoutRoutines) {
    put_pixel(graphics, -1, 0, 3);
    put_pixel(graphics, 320, 0, 3);
    put_pixel(graphics, 0, 200, 3);
    EXPECT_TRUE(lit_pixels(machine).empty());
    Graphics unselected(machine);
    put_pixel(unselected, 5, 5, 3);
    EXPECT_TRUE(lit_pixels(machine).empty());
    // In text mode the same call that draws on the plot screen must leave the page alone.
    set_video_mode(machine, 3, 0, 0);
    put_pixel(graphics, 5, 5, 3);
    EXPECT_TRUE(lit_pixels(machine).empty());
}

TEST_F(PlotScreen, WorldToDeviceOfTheCapabilityFrame) {
    set_window(graphics, -9, 615, 410, -24);
    // The scale is the device extent over the world extent: 319 / (410 + 9) across and 199 / (-24
    // - 615) down. The second is negative because world y grows upwards and device y downwards.
    EXPECT_FLOAT_EQ(graphics.scale_x, 0.76133651F);
    EXPECT_FLOAT_EQ(graphics.scale_y, -0.31142411F);
    // Across, (-5 + 9) * 0.7613 = 3.05 gives 3; down, (520 - 615) * -0.3114 = 29.6 gives 29, so
    // fractions are cut and not rounded.
    EXPECT_EQ(world_to_device(graphics, -5, 520), (Point{3, 29}));
    EXPECT_EQ(world_to_device(graphics, 405, -20), (Point{315, 197}));
    // truncation toward zero on both sides of the origin
    EXPECT_EQ(world_to_device(graphics, -10, 616), (Point{0, 0}));
}

TEST_F(PlotScreen, ZeroWidthWindowStaysInRange) {
    // Both x edges are 5, so the horizontal scale divides by zero and becomes infinite, while the
    // vertical one stays ordinary.
    set_window(graphics, 5, 5, 5, 10);
    EXPECT_EQ(world_to_device(graphics, 5, 5).x, 0);      // 0 x infinity counts as 0
    EXPECT_EQ(world_to_device(graphics, 6, 5).x, 32767);  // clamped, never converted raw
    EXPECT_EQ(world_to_device(graphics, 4, 5).x, -32767);
    draw_line(graphics, 0, 0, 0, 0, 1);  // a degenerate line does no harm
}

TEST_F(PlotScreen, SolidLines) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        Pixels lit;
    };
    // The expected pixels fit a walk along the longer axis that moves the other coordinate once
    // the summed error exceeds half the extent. From 10,10 to 13,11 half of 3 is 1; the error is 1
    // at x = 11 and 2 at x = 12, so y moves at 12.
    const Case cases[] = {
        {"error steps y after 3/2", 10, 10, 13, 11, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
        {"reversed", 13, 11, 10, 10, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
        {"horizontal", 5, 7, 2, 7, {{2, 7}, {3, 7}, {4, 7}, {5, 7}}},
        {"vertical", 4, 9, 4, 6, {{4, 6}, {4, 7}, {4, 8}, {4, 9}}},
        {"diagonal up", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {"steep", 20, 20, 21, 24, {{20, 20}, {20, 21}, {20, 22}, {21, 23}, {21, 24}}},
        {"one point", 8, 8, 8, 8, {{8, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.graphics_page().fill(0);
        draw_line(graphics, c.x1, c.y1, c.x2, c.y2, 2);
        EXPECT_EQ(lit_pixels(machine), c.lit);
    }
}

TEST_F(PlotScreen, LineToChainsFromTheCurrentPoint) {
    move_to(graphics, 0, 0);
    line_to(graphics, 3, 0, 1);
    line_to(graphics, 3, 2, 1);
    // The end of each line becomes the start of the next, so the corner at 3,0 belongs to both.
    EXPECT_EQ(graphics.current, (Point{3, 2}));
    EXPECT_EQ(lit_pixels(machine), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
}

TEST_F(PlotScreen, DashedLineLeavesOutEveryFourthStep) {
    // The result is the number of steps, the larger of the two extents. Counting the first point
    // as step 0, steps 4 and 8 stay dark, which here are y = 14 and the end point y = 18.
    EXPECT_EQ(draw_dashed_line(graphics, 50, 10, 50, 18, 3), 8);
    EXPECT_EQ(lit_pixels(machine),
              (Pixels{{50, 10}, {50, 11}, {50, 12}, {50, 13}, {50, 15}, {50, 16}, {50, 17}}));

    machine.graphics_page().fill(0);
    // A single point reports one step although its extent is 0.
    EXPECT_EQ(draw_dashed_line(graphics, 9, 9, 9, 9, 3), 1);
    EXPECT_EQ(lit_pixels(machine), (Pixels{{9, 9}}));

    machine.graphics_page().fill(0);  // equal extents: both coordinates move at every step
    EXPECT_EQ(draw_dashed_line(graphics, 0, 5, 5, 0, 3), 5);
    EXPECT_EQ(lit_pixels(machine), (Pixels{{0, 5}, {1, 4}, {2, 3}, {3, 2}, {5, 0}}));

    machine.graphics_page().fill(0);  // runs from its first point: the dash pattern starts there
    EXPECT_EQ(draw_dashed_line(graphics, 8, 1, 0, 0, 3), 8);
    EXPECT_EQ(lit_pixels(machine),
              (Pixels{{8, 1}, {7, 1}, {6, 1}, {5, 1}, {3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(PlotScreen, WorldModeClipsToTheViewportAndRestoresTheClipFlag) {
    set_viewport(graphics, 10, 10, 20, 20);
    set_window(graphics, 0, 0, 10, 10);  // one world unit a pixel
    set_world_mode(graphics, true);
    // If the second call stored the flag again, it would remember the 1 set by the first, and
    // clipping would stay on after world mode is left.
    set_world_mode(graphics, true);  // twice on still remembers the flag from before
    EXPECT_EQ(graphics.clip, 1);
    // In device terms this runs from x = 5 to x = 25 at y = 15; the viewport keeps 10 to 20.
    draw_line(graphics, -5, 5, 15, 5, 1);
    Pixels expected;
    for (int x = 10; x <= 20; ++x)
        expected.emplace(x, 15);
    EXPECT_EQ(lit_pixels(machine), expected);

    // the dashed line converts its points, draws in device terms, keeps clipping
    machine.graphics_page().fill(0);
    // The line runs from device y 10 to 30. All 20 steps are counted although those below y = 20
    // are clipped away.
    EXPECT_EQ(draw_dashed_line(graphics, 0, 0, 0, 20, 1), 20);
    EXPECT_EQ(graphics.world, 1);
    for (auto [x, y] : lit_pixels(machine))
        EXPECT_LE(y, 20);

    set_world_mode(graphics, false);
    EXPECT_EQ(graphics.world, 0);
    EXPECT_EQ(graphics.clip, 0);
    machine.graphics_page().fill(0);
    // These pixels lie outside the viewport that starts at 10,10, so they light up only if
    // clipping is really off.
    draw_line(graphics, 0, 0, 2, 0, 1);  // device coordinates, unclipped again
    EXPECT_EQ(lit_pixels(machine), (Pixels{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(PlotScreen, TextReplacesWholeCellsUpToTheRightEdge) {
    draw_line(graphics, 300, 8, 319, 15, 1);  // under the text cells
    plot_text(machine, "AB", 2, 38, 1);
    for (int ch = 0; ch < 2; ++ch) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>('A' + ch));
        for (int gy = 0; gy < 8; ++gy) {
            for (int gx = 0; gx < 8; ++gx) {
                // Bit 7 of a glyph row is its leftmost pixel. Dark bits must read 0 even where the
                // line drawn before ran through the cell.
                int expected = (glyph[gy] >> (7 - gx)) & 1 ? 2 : 0;
                ASSERT_EQ(machine.pixel(8 * (38 + ch) + gx, 8 + gy), expected) << gx << "," << gy;
            }
        }
    }
    plot_text(machine, "ABC", 0, 38, 1);  // colour 0 erases; C would be at column 40
    for (int x = 304; x < 320; ++x) {
        for (int y = 8; y < 16; ++y)
            ASSERT_EQ(machine.pixel(x, y), 0);
    }
    plot_text(machine, "Hi", 3, 5, 2);
    EXPECT_EQ(machine.cursor_row(), 2);
    EXPECT_EQ(machine.cursor_col(), 7);  // behind the last character, for the echo that follows
}

TEST_F(PlotScreen, ScreenCopiesRoundTrip) {
    ScreenBuffer buffer;
    draw_line(graphics, 0, 0, 319, 199, 3);
    // auto makes a copy of the page here, not a reference, so clearing the page below does not
    // change it.
    auto before = machine.graphics_page();
    EXPECT_EQ(save_screen_page(machine, 0, buffer), 0);
    machine.graphics_page().fill(0);
    // Refused pages are tried while the screen is black, so that a restore which copied something
    // in spite of its -1 would show.
    EXPECT_EQ(restore_screen_page(machine, 8, buffer), -1);
    EXPECT_EQ(restore_screen_page(machine, 1, buffer), -1);  // the adapter has one page
    EXPECT_TRUE(lit_pixels(machine).empty());
    EXPECT_EQ(restore_screen_page(machine, 0, buffer), 0);
    EXPECT_EQ(machine.graphics_page(), before);
    EXPECT_EQ(save_screen_page(machine, -1, buffer), -1);
}

}  // namespace
}  // namespace tvx
