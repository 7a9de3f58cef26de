#include "plots/cc_plot.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/gamma.hpp>
#include <cmath>
#include <limits>

#include "cc_plot_reference.h"
#include "stats/gamma_cdf.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::FittedDrawing;
using testing::Grid;
using testing::SessionRig;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The distribution function of a gamma of shape ee and mean 1 at index t,
// from Boost.Math's gamma_distribution (shape ee, scale 1 / ee).
double reference_gamma(double ee, double t) {
    return boost::math::cdf(boost::math::gamma_distribution<double>(ee, 1.0 / ee), t);
}

// A curve that steps to each value at the grid point given.
Grid steps(std::initializer_list<std::pair<int, double>> rises) {
    Grid grid{};
    for (int i = 0; i < kGridPoints; ++i)
        for (auto [from, value] : rises)
            if (i >= from) grid[static_cast<std::size_t>(i)] = value;
    return grid;
}

struct PlotCase {
    const char* name;
    Grid cum, fit;
    bool stairs, gamma;
    double ee;
};

// The whole page as first shown, pixel by pixel, against the independent
// drawing: stair-steps, midpoints and the gamma curve, curves that reach
// 1.0 early, start above 0 or never rise.
TEST(CcPlot, DrawsBothCurvesAsTheirRulesSay) {
    const Grid cum = steps({{0, 0.2}, {37, 0.45}, {38, 0.6}, {120, 0.9}, {180, 1.0}});
    const Grid fit = steps({{0, 0.3679}, {100, 0.7358}, {200, 0.9197}, {300, 0.9810}});
    const PlotCase cases[] = {
        {"stair-steps", cum, fit, true, false, 1.0},
        {"midpoints", cum, fit, false, false, 1.0},
        {"gamma as stairs", cum, fit, true, true, 2.5},
        {"gamma through midpoints", cum, fit, false, true, 0.4},
        // a fit below level 1 everywhere: one piece along the axis
        {"flat fit", cum, steps({{0, 0.001}}), true, false, 1.0},
    };
    for (const PlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig("{Esc}");
        RegretFit& fit_arrays = rig.session.fit;
        fit_arrays.CumFreq = c.cum;
        fit_arrays.PoissonFit = c.fit;
        fit_arrays.equiv_expectancy = c.ee;
        rig.session.plot_state.cc_stair_steps = c.stairs;
        rig.session.plot_state.cc_gamma_fit = c.gamma;
        cc_plot(rig.session);
        ASSERT_EQ(rig.shots.size(), 1u);
        EXPECT_EQ(rig.machine().video_mode(), 3);

        Grid drawn = c.fit;
        if (c.gamma) {
            drawn[0] = 0.0;
            for (int i = 1; i < kGridPoints; ++i)
                drawn[static_cast<std::size_t>(i)] = reference_gamma(c.ee, i * 0.01);
            // written into PoissonFit, for the Fit box and every later reader
            for (int i = 0; i < kGridPoints; ++i)
                ASSERT_NEAR(fit_arrays.PoissonFit[static_cast<std::size_t>(i)],
                            drawn[static_cast<std::size_t>(i)], 1e-12)
                    << i;
        } else {
            EXPECT_EQ(fit_arrays.PoissonFit, c.fit);
        }
        auto pieces = testing::cc_plot_pieces(
            c.cum, drawn, c.stairs,
            c.gamma ? FittedDrawing::kStraight : FittedDrawing::kSameAsEmpirical);
        testing::Page want = testing::reference_cc_page(pieces, kCcPlotTitle);
        EXPECT_EQ(testing::picture_difference(testing::page_pixels(rig.shots[0].page),
                                              testing::page_pixels(want)),
                  "");
        EXPECT_EQ(cells_text(rig.shots[0].page, 1, 1, 39, kPlotCyan),
                  std::string(kCcPlotTitle).substr(0, 39));
    }
}

// The three boxes on row 1 at the cursor: the index, CumFreq and the fit there.
TEST(CcPlot, ValueBoxesReadTheArraysAtTheCursor) {
    std::string keys = "V{Backspace}{Left}";
    for (int i = 0; i < 14; ++i)
        keys += "{Tab}";
    SessionRig rig(keys + "{Esc}{Esc}");
    RegretFit& fit = rig.session.fit;
    fit.CumFreq = steps({{0, 0.125}, {74, 0.5}, {75, 0.8126}});
    fit.PoissonFit = steps({{0, 0.25}, {100, 0.9876}});
    cc_plot(rig.session);
    struct Box {
        int shot;
        const char *index, *cum, *fit;
    };
    const Box boxes[] = {
        {1, "Index =1.00   ", "Cum =0.813 ", "Fit =0.988"},
        {2, "Index =0.75   ", "Cum =0.813 ", "Fit =0.250"},
        {3, "Index =0.74   ", "Cum =0.500 ", "Fit =0.250"},
        {9, "Index =2.24   ", "Cum =0.813 ", "Fit =0.988"},
        {17, "Index =4.00   ", "Cum =0.813 ", "Fit =0.988"},
    };
    ASSERT_EQ(rig.shots.size(), 19u);
    for (const Box& box : boxes) {
        const testing::Page& page = rig.shots[static_cast<std::size_t>(box.shot)].page;
        EXPECT_EQ(cells_text(page, 2, 1, 14, kPlotCyan), box.index) << box.shot;
        EXPECT_EQ(cells_text(page, 16, 1, 11, kPlotWhite), box.cum) << box.shot;
        EXPECT_EQ(cells_text(page, 28, 1, 10, kPlotMagenta), box.fit) << box.shot;
    }
    EXPECT_EQ(rig.tones().size(), 1u) << "Tab from 3.99 stops at 4.00 with a beep";
}

// Whatever the EE, the gamma curve is drawn and read: a tiny shape puts
// nearly all of it at 0, a huge one makes it a step at index 1.00, where
// Boost.Math's own series gives up.
TEST(CcPlot, GammaCurveOfAnyExpectancy) {
    struct Case {
        double ee;
        const char* fit_at_one;
    };
    for (const Case& c :
         {Case{1e-300, "Fit =1.000"}, Case{1e12, "Fit =0.500"}, Case{1e300, "Fit =0.500"}}) {
        SessionRig rig("V{Esc}{Esc}");
        rig.session.fit.equiv_expectancy = c.ee;
        rig.session.plot_state.cc_gamma_fit = true;
        cc_plot(rig.session);
        ASSERT_EQ(rig.shots.size(), 3u) << c.ee;
        EXPECT_EQ(cells_text(rig.shots[1].page, 28, 1, 10, kPlotMagenta), c.fit_at_one) << c.ee;
        for (double p : rig.session.fit.PoissonFit)
            ASSERT_TRUE(p >= 0.0 && p <= 1.0) << c.ee;
        EXPECT_EQ(rig.session.fit.PoissonFit[0], 0.0);
    }
}

// The regularized incomplete gamma function, against closed forms
// (P(1, x) = 1 - e^-x, P(2, x) = 1 - (1 + x) e^-x, P(1/2, x) = erf(sqrt x))
// and against the large-shape limit P(a, a) = 1/2 + 1/(3 sqrt(2 pi a)),
// where Boost.Math's own series gives up; always within 0..1 and without
// an exception whatever the arguments.
TEST(GammaCdf, ExactWhereItCanBeAndSafeEverywhere) {
    for (double x : {0.01, 0.37, 1.0, 2.5, 4.0}) {
        EXPECT_NEAR(gamma_cdf(1.0, x), 1.0 - std::exp(-x), 1e-14) << x;
        EXPECT_NEAR(gamma_cdf(2.0, x), 1.0 - (1.0 + x) * std::exp(-x), 1e-14) << x;
        EXPECT_NEAR(gamma_cdf(0.5, x), std::erf(std::sqrt(x)), 1e-14) << x;
    }
    for (double a : {1e11, 1e12, 1e16, 1e20})
        EXPECT_NEAR(gamma_cdf(a, a), 0.5 + 1.0 / (3.0 * std::sqrt(2.0 * M_PI * a)), 1e-8) << a;
    // the plot's grid: P(EE, EE x i x 0.01)
    EXPECT_NEAR(gamma_fit_at(2.5, 137), reference_gamma(2.5, 1.37), 1e-14);

    struct Edge {
        double shape, x, p;
    };
    for (const Edge& e : {Edge{0.0, 1.0, 0.0}, Edge{-1.0, 1.0, 0.0}, Edge{kNaN, 1.0, 0.0},
                          Edge{kInf, 1.0, 0.0}, Edge{1.0, 0.0, 0.0}, Edge{1.0, -2.0, 0.0},
                          Edge{1.0, kNaN, 0.0}, Edge{1.0, kInf, 1.0}, Edge{1e300, 1e300, 0.5}})
        EXPECT_NEAR(gamma_cdf(e.shape, e.x), e.p, 1e-9) << e.shape << " " << e.x;
    for (double ee = 1e-300; ee < 1e300; ee *= 1e3)
        for (int i = 1; i < kGridPoints; i += 33) {
            double p = gamma_fit_at(ee, i);
            ASSERT_TRUE(p >= 0.0 && p <= 1.0) << ee << " " << i << " " << p;
        }
}

}  // namespace
}  // namespace tvx
