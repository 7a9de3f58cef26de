#include "plots/cc_limits_plot.h"

#include <gtest/gtest.h>

#include "cc_plot_reference.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::Grid;
using testing::SessionRig;

// A CC curve with a half-width on each of its steps, chosen for the limits'
// edge cases.
struct Band {
    int from;
    double cum, w;
};
void fill(RegretFit& fit, std::initializer_list<Band> bands) {
    for (int i = 0; i < kGridPoints; ++i)
        for (const Band& band : bands)
            if (i >= band.from) {
                fit.CumFreq[static_cast<std::size_t>(i)] = band.cum;
                fit.cc_half_width()[static_cast<std::size_t>(i)] = band.w;
            }
}

const std::initializer_list<Band> kBands = {
    {0, 0.0, 0.0},       // no limits
    {50, 0.25, 0.251},   // a lower limit of -0.001: drawn on the axis, shown as missing
    {100, 0.5, 0.5},     // a lower limit of exactly 0 and an upper one of exactly 1
    {150, 0.7, 0.3006},  // an upper limit of 1.0006: drawn at the top, shown as missing
    {200, 0.9, 0.05},
    {230, 0.9, 0.0},  // limits gone on a flat stretch: dropped, as the curve does not rise
    {300, 1.0, 0.0},
};

// The page as first shown, pixel by pixel, against the independent drawing:
// limits only where defined, moving with the rises of the CC curve.
TEST(CcLimitsPlot, DrawsTheCurveAndTheLimitsWhereTheyExist) {
    SessionRig rig("{Enter}");
    fill(rig.session.fit, kBands);
    Grid half_widths = rig.session.fit.cc_half_width();
    cc_limits_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 1u);
    EXPECT_EQ(rig.machine().video_mode(), 3);
    testing::Page want = testing::reference_cc_page(
        testing::cc_limits_pieces(rig.session.fit.CumFreq, half_widths), kCcLimitsPlotTitle);
    EXPECT_EQ(testing::picture_difference(testing::page_pixels(rig.shots[0].page),
                                          testing::page_pixels(want)),
              "");
    // the half-widths are read, not changed
    EXPECT_EQ(rig.session.fit.cc_half_width(), half_widths);
}

// Four boxes: a missing limit reads -1.00, a limit of 0 two decimals, any
// other three.
TEST(CcLimitsPlot, ValueBoxesShowTheLimitsInTheirTwoFormats) {
    SessionRig rig("V{Backspace}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Esc}{Esc}");
    fill(rig.session.fit, kBands);
    cc_limits_plot(rig.session);
    struct Box {
        int shot;
        const char *index, *cc, *lower, *upper;
    };
    const Box boxes[] = {
        {1, "Idx =1.00 ", "CC =0.500 ", "Lo = 0.00 ", "Up =1.000 "},
        {2, "Idx =0.75 ", "CC =0.250 ", "Lo =-1.00 ", "Up =0.501 "},
        {4, "Idx =1.25 ", "CC =0.500 ", "Lo = 0.00 ", "Up =1.000 "},
        {5, "Idx =1.50 ", "CC =0.700 ", "Lo =0.399 ", "Up =-1.00 "},
        {7, "Idx =2.00 ", "CC =0.900 ", "Lo =0.850 ", "Up =0.950 "},
        {8, "Idx =2.25 ", "CC =0.900 ", "Lo =0.850 ", "Up =0.950 "},
        {9, "Idx =2.50 ", "CC =0.900 ", "Lo =-1.00 ", "Up =-1.00 "},
    };
    ASSERT_EQ(rig.shots.size(), 11u);
    for (const Box& box : boxes) {
        const testing::Page& page = rig.shots[static_cast<std::size_t>(box.shot)].page;
        EXPECT_EQ(cells_text(page, 0, 1, 10, kPlotCyan), box.index) << box.shot;
        EXPECT_EQ(cells_text(page, 10, 1, 10, kPlotWhite), box.cc) << box.shot;
        EXPECT_EQ(cells_text(page, 20, 1, 10, kPlotMagenta), box.lower) << box.shot;
        EXPECT_EQ(cells_text(page, 30, 1, 10, kPlotCyan), box.upper) << box.shot;
    }
}

TEST(CcLimitsPlot, LimitValuesAndLevels) {
    struct Case {
        double cum, w;
        double lower, upper;  // the boxes' values
        int lower_level, upper_level;
    };
    const Case cases[] = {
        {0.5, 0.1455, 0.3545, 0.6455, 177, 322},
        {0.02, 0.0, -1.0, -1.0, -1, -1},        // no half-width: no limits at all
        {0.25, 0.251, -1.0, 0.501, 0, 250},     // trunc(-0.5) is level 0
        {0.5, 0.5, 0.0, 1.0, 0, 500},           // 0 and 1 are limits
        {0.7, 0.3006, 0.3994, -1.0, 199, 500},  // trunc(500.3) is level 500
        {0.9, 0.2, 0.7, -1.0, 350, -1},
    };
    for (const Case& c : cases) {
        CcLimitValues limits = cc_limit_values(c.cum, c.w);
        EXPECT_NEAR(limits.lower, c.lower, 1e-12) << c.cum << " " << c.w;
        EXPECT_NEAR(limits.upper, c.upper, 1e-12) << c.cum << " " << c.w;
        EXPECT_EQ(cc_lower_level(c.cum, c.w), c.lower_level) << c.cum << " " << c.w;
        EXPECT_EQ(cc_upper_level(c.cum, c.w), c.upper_level) << c.cum << " " << c.w;
    }
}

}  // namespace
}  // namespace tvx
