/*
 * Draws a curve with a single rise on a fresh plot screen and reads single pixels back in plot
 * coordinates, where x is the grid index (100 for 1.00) and y the level. Each drawing test builds
 * its own session and frame, so pixels from one cannot show up in another. The last test needs no
 * screen, as it checks only the conversion from value to level.
 */
#include "plots/cc_curve.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "plots/plot_frame.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using Grid = std::array<double, kGridPoints>;
using testing::SessionRig;

// 0.2 up to index 0.99, 0.6 from 1.00 on.
Grid one_rise() {
    Grid values{};
    for (int i = 0; i < kGridPoints; ++i)
        values[static_cast<std::size_t>(i)] = i < 100 ? 0.2 : 0.6;
    return values;
}

struct CurvePixels {
    // Must stay declared before plot, which is constructed from this rig's session.
    SessionRig rig{""};
    PlotScreen plot{rig.session};
    CurvePixels() {
        enter_plot_screen(plot);
        cc_plot_frame(plot);
    }
    int at(int wx, int wy) {
        Point p = world_to_device(plot.graphics, wx, wy);
        return rig.machine().pixel(p.x, p.y);
    }
};

TEST(CcCurve, StairStepsRiseAtTheirCellAndCloseAtTheLastPoint) {
    CurvePixels page;
    draw_cc_curve(page.plot.graphics, one_rise(), kPlotWhite, true);
    EXPECT_EQ(page.at(50, 100), kPlotWhite);   // level 100 up to the rise
    EXPECT_EQ(page.at(100, 250), kPlotWhite);  // the rise at 1.00, from 100 to 300
    EXPECT_EQ(page.at(250, 300), kPlotWhite);  // flat, bridged at the last point
    EXPECT_EQ(page.at(50, 50), kPlotBlack);
}

TEST(CcCurve, MidpointsJoinTheMiddlesOfTheSteps) {
    CurvePixels page;
    draw_cc_curve(page.plot.graphics, one_rise(), kPlotWhite, false);
    // from (0, 50), half of level 100, to (100, 200), halfway from 100 to 300
    EXPECT_EQ(page.at(0, 50), kPlotWhite);
    EXPECT_EQ(page.at(100, 200), kPlotWhite);
    // The joining line passes x = 50 at height 125, so level 100, where the stair-step would run,
    // stays empty.
    EXPECT_EQ(page.at(50, 100), kPlotBlack);
    // then to (400, 300) at the last point
    EXPECT_EQ(page.at(400, 300), kPlotWhite);
}

TEST(CcCurve, ACurveThatNeverRisesIsOneSegmentAlongTheAxis) {
    CurvePixels page;
    draw_cc_curve(page.plot.graphics, Grid{}, kPlotMagenta, true);
    for (int x : {1, 150, 399})
        EXPECT_EQ(page.at(x, 0), kPlotMagenta) << x;
}

TEST(CcCurve, LevelsAreTruncatedAndNeverFromANonFiniteValue) {
    EXPECT_EQ(cc_level(0.0), 0);
    // 500 x 0.9999 is 499.95, which rounding would turn into 500.
    EXPECT_EQ(cc_level(0.9999), 499);
    EXPECT_EQ(cc_level(1.0), 500);
    EXPECT_EQ(cc_level(-0.001), 0);  // trunc(-0.5)
    // Converting NaN or infinity straight to int is undefined in C++, so both need a fixed result.
    EXPECT_EQ(cc_level(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(cc_level(std::numeric_limits<double>::infinity()), 32767);
}

}  // namespace
}  // namespace tvx
