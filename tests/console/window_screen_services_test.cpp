/*
 * Checks the layer's services that act on the whole screen: the hardware cursor's shape and
 * clearing from that cursor to the end. Both return 0 when done and -1 when refused.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace tvx::testing {
namespace {

TEST_F(WindowTest, CursorShapeHidesOrSetsScanLines) {
    EXPECT_EQ(layer.set_cursor_shape(0, 2, 13), 0);
    EXPECT_TRUE(machine.cursor_visible());
    EXPECT_EQ(machine.cursor_start(), 2);
    EXPECT_EQ(machine.cursor_end(), 13);
    EXPECT_EQ(layer.set_cursor_shape(1, 6, 7), 0);
    EXPECT_FALSE(machine.cursor_visible());
    // Hiding sets bit 0x10 in the start line and keeps the line number: 6 becomes 0x16.
    EXPECT_EQ(machine.cursor_start(), 0x16);
    // Scan lines above 13 or below 0 are refused, and the shape set before remains.
    for (auto [start, end] : {std::pair{14, 7}, {6, 14}, {-1, 7}, {6, -1}}) {
        EXPECT_EQ(layer.set_cursor_shape(0, start, end), -1) << start << "," << end;
        EXPECT_EQ(machine.cursor_start(), 0x16);
    }
    layer.set_cursor_shape(0, 6, 7);
    layer.hide_cursor();
    EXPECT_FALSE(machine.cursor_visible());
    // hide_cursor takes no scan lines, so those already set must survive in the low four bits.
    EXPECT_EQ(machine.cursor_start() & 0x0F, 6);
    EXPECT_EQ(machine.cursor_end(), 7);
}

TEST_F(WindowTest, ClearToEndOfScreenBlanksFromTheCursorOn) {
    ScreenCells before = machine.cells();
    machine.set_cursor(23, 70);
    EXPECT_EQ(layer.clear_to_end_of_screen(15, 1), 0);
    for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
        // The cursor's own cell is included: in an 80-column row, clearing starts at cell 23 * 80
        // + 70 = 1910.
        Cell expected = i >= 23 * kScreenCols + 70 ? Cell{' ', make_attr(15, 1)} : before[i];
        EXPECT_EQ(machine.cells()[i], expected) << "cell " << i;
    }
    EXPECT_EQ(machine.cursor_row(), 23);
    EXPECT_EQ(machine.cursor_col(), 70);
}

TEST_F(WindowTest, ClearToEndOfScreenIsRefusedInGraphicsModesFiveAndSix) {
    for (int mode : {5, 6}) {
        machine.set_mode(mode);
        EXPECT_EQ(layer.clear_to_end_of_screen(7, 0), -1) << mode;
    }
    machine.set_mode(3);
    EXPECT_EQ(layer.clear_to_end_of_screen(7, 0), 0);
}

}  // namespace
}  // namespace tvx::testing
