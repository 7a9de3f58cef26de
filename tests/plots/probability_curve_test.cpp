/*
 * Checks the geometry behind the probability plots without reading a whole finished plot: which
 * corners the P-P curve keeps, how the Q-Q scale is chosen, and where the crosses land. The curve
 * and scale tests compare plain integers from short made-up series. The cross test needs a real
 * frame, since the frame sets the mapping from world units to pixels that both the drawing and the
 * checks go through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plots/probability_plot.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

// The two series share the grid index. In the expected points x is the fitted value and y the
// empirical one, both in thousandths with the fraction cut off: 0.9921875 gives 992.
struct CurveCase {
    const char* what;
    std::vector<double> fitted, empirical;
    std::vector<Point> points;
};

TEST(PpCurve, CornersFollowTheRunRule) {
    // values are multiples of 1/128, so that p x 1000 is exact
    const CurveCase cases[] = {
        {"changes at consecutive points are joined directly",
         {0, 0.125, 0.25},
         {0, 0.25, 0.5},
         {{0, 0}, {125, 250}, {250, 500}}},
        {"one unchanged point between two changes: a stretch to its fit first",
         {0, 0.125, 0.25, 0.375},
         {0, 0.25, 0.25, 0.5},
         {{0, 0}, {125, 250}, {250, 250}, {375, 500}}},
        {"the run counter starts at 0, so an early unchanged point draws no stretch",
         {0, 0.25, 0.5},
         {0, 0, 0.5},
         {{0, 0}, {500, 500}}},
        {"stops once both pass 0.99",
         {0, 0.9921875, 1.0},
         {0, 0.9921875, 1.0},
         {{0, 0}, {992, 992}}},
        {"the empirical value alone past 0.99 goes on",
         {0, 0.5, 0.9921875},
         {0, 0.9921875, 1.0},
         {{0, 0}, {500, 992}, {992, 1000}}},
        {"no change at all: only the start", {0.25, 0.5, 0.75}, {0.5, 0.5, 0.5}, {{250, 500}}},
    };
    for (const CurveCase& c : cases)
        EXPECT_EQ(pp_curve_points(c.fitted, c.empirical), c.points) << c.what;
}

TEST(PpCurve, RunsThroughAllGridPointsWhenNeverBothPast099) {
    std::vector<double> fitted(401), empirical(401);
    for (int j = 0; j < 401; ++j) {
        // The fitted value reaches 1.0, but the empirical one ends at 400 / 512 = 0.78125, so the
        // stop rule for both does not apply. As the empirical value changes at each index, none is
        // skipped and 401 points come out, the last at (1000, 781).
        fitted[j] = j / 400.0;
        empirical[j] = j / 512.0;
    }
    std::vector<Point> points = pp_curve_points(fitted, empirical);
    ASSERT_EQ(points.size(), 401u);
    EXPECT_EQ(points.back(), (Point{1000, 781}));
}

TEST(PpCurve, ImpossibleValuesStayWithinTheCoordinateRange) {
    std::vector<double> fitted = {0.0, std::nan(""), 1e300};
    std::vector<double> empirical = {0.0, -1e300, 0.5};
    // NaN becomes 0 and values too large either way are held at 32767 or -32767, so a failed fit
    // still gives coordinates that can be drawn.
    std::vector<Point> points = pp_curve_points(fitted, empirical);
    EXPECT_EQ(points, (std::vector<Point>{{0, 0}, {0, -32767}, {32767, 500}}));
}

TEST(QqScale, LargestOfTheTwoLastValuesLandsAt990) {
    struct Case {
        double last_quantile, last_observed;
        int scale;
    };
    const Case cases[] = {
        {0.5, 0.3, 1980},                        // 990 / 0.5
        {0.3, 0.5, 1980},                        // the observed value when it is the larger
        {2.0, 1.0, 495},      {1000.0, 1.0, 0},  // above 990: every cross on the origin
        {0.0, 0.0, 0},                           // no largest value
        {1e-300, 0.0, 32767},
    };
    // The quotient is cut to a whole number, so 990 / 1000 gives 0, while 990 / 1e-300 is held at
    // 32767. Zero values and empty series give 0 rather than a division by zero.
    for (const Case& c : cases) {
        std::vector<double> q = {0.0, c.last_quantile}, o = {0.0, c.last_observed};
        EXPECT_EQ(qq_scale(q, o), c.scale) << c.last_quantile << " " << c.last_observed;
    }
    EXPECT_EQ(qq_scale({}, {}), 0);
}

TEST(QqCrosses, PlusSignsOfHalfWidth20AtTheScaledPairs) {
    testing::SessionRig rig("");
    PlotScreen plot(rig.session);
    enter_plot_screen(plot);
    pp_plot_frame(plot);
    // Wipes the frame's own lines but keeps its coordinate mapping, so a white pixel found below
    // can come from a cross alone.
    rig.machine().graphics_page().fill(0);
    std::vector<double> quantiles = {0.25, 0.5}, observed = {0.125, 0.5};  // scale 1980
    draw_qq_crosses(plot.graphics, quantiles, observed);
    const Graphics& g = plot.graphics;
    const Machine& m = rig.machine();
    // With scale 1980 the first pair gives 0.25 x 1980 = 495 and 0.125 x 1980 = 247.5, cut to 247.
    for (Point centre : {Point{495, 247}, Point{990, 990}}) {
        for (Point arm : {Point{-20, 0}, Point{20, 0}, Point{0, -20}, Point{0, 20}, Point{0, 0}}) {
            Point p = world_to_device(g, centre.x + arm.x, centre.y + arm.y);
            EXPECT_EQ(m.pixel(p.x, p.y), kPlotWhite) << centre.x << "," << centre.y;
        }
        // A point 40 units out on the diagonal lies beyond both arms, so it stays black unless
        // something other than a plus sign was drawn.
        Point off = world_to_device(g, centre.x + 40, centre.y + 40);
        EXPECT_EQ(m.pixel(off.x, off.y), kPlotBlack);
    }
}

}  // namespace
}  // namespace tvx
