/*
 * Checks the confidence limits around the cumulative index curve, from the half-width formula up
 * to the plot, output file and screen listing. The session tests run regret_index_fit before
 * cc_confidence_limits on one SessionRig, because the limits are worked out from the fit left in
 * rig.session. The keys for both calls are queued as one script when the rig is made, so a
 * question added to either call shifts the keys after it.
 */
#include <gtest/gtest.h>

#include "analysis/capability_screens.h"
#include "analysis/regret_index_fit.h"
#include "capability_reference.h"
#include "pc/standard_output.h"
#include "plots/cc_limits_plot.h"
#include "plots/cc_plot_reference.h"
#include "stats/cc_half_widths.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::CapabilityReference;
using testing::index_fit_keys;
using testing::kTwelve;
using testing::SessionRig;

// Expects 2.91 x sqrt(cum x (1 - cum) / n) for cum from 0.05 to 0.95, both ends included, and 0
// otherwise.
TEST(CcHalfWidths, CentralPartOfTheCurveOnly) {
    struct Case {
        double cum;
        int n;
        double w;
    };
    const Case cases[] = {
        {0.5, 100, 0.1455},                              // 2.91 x 0.05
        {0.05, 20, 2.91 * std::sqrt(0.05 * 0.95 / 20)},  // the bounds keep theirs
        {0.95, 20, 2.91 * std::sqrt(0.95 * 0.05 / 20)},
        {0.0499, 20, 0.0},
        {0.9501, 20, 0.0},
        {0.0, 12, 0.0},
        {1.0, 12, 0.0},
        {0.5, 0, 0.0},  // no observations
        {std::numeric_limits<double>::quiet_NaN(), 12, 0.0},
    };
    // EXPECT_NEAR fails on a NaN result, so the NaN case also shows that the input's NaN does not
    // pass through.
    for (const Case& c : cases)
        EXPECT_NEAR(cc_half_width_at(c.cum, c.n), c.w, 1e-15) << c.cum << " " << c.n;

    // CumFreq is the running sum of ObsFreq again; the half-widths take PoissonFit
    RegretFit fit;
    // Both curves start with values that must not survive, so a cell left unwritten shows up
    // below.
    fit.PoissonFit.fill(0.5);
    fit.CumFreq.fill(0.75);
    fit.ObsFreq[0] = 0.05;
    fit.ObsFreq[10] = 0.5;
    fit.ObsFreq[400] = 0.25;
    build_cc_half_widths(fit, 20);
    // The running sum is 0.05 up to cell 9, 0.05 + 0.5 = 0.55 from cell 10 to 399, and 0.8 at cell
    // 400.
    EXPECT_DOUBLE_EQ(fit.CumFreq[9], 0.05);
    EXPECT_DOUBLE_EQ(fit.CumFreq[10], 0.55);
    EXPECT_DOUBLE_EQ(fit.CumFreq[400], 0.8);
    EXPECT_DOUBLE_EQ(fit.PoissonFit[0], cc_half_width_at(0.05, 20));
    EXPECT_DOUBLE_EQ(fit.PoissonFit[399], cc_half_width_at(0.55, 20));
    // The half-widths share PoissonFit's storage, so the fitted Poisson curve is gone once they
    // are built.
    EXPECT_EQ(&fit.cc_half_width(), &fit.PoissonFit);
}

struct LimitsCase {
    const char* name;
    RegretSpec function;
    // An empty var2 sets the rig's second argument to 1 instead of 2.
    std::vector<float> var1, var2 = {};
    std::string fit_keys;  // the index fit's answers, to the end of its P-P plot and key
    // These must repeat the answers in fit_keys, since reference_index takes them from here and
    // not from the keys.
    double er, vr;         // NaN: VR as offered
    const char* cursor_keys;
    // Cursor grid points in the order visited, index x 100, starting at 100. Backspace and Tab
    // move 25 down and up, Left and Right 1: three Backspaces, Right and Tab give 75, 50, 25, 26,
    // 51.
    std::vector<int> stops;
};

// C after index fits of several kinds: the output file's limits at every
// rise of the curve, the four boxes at 1.00 and after moving, the page
// drawn from the curve and its half-widths and the screen listing, all
// against the independent reckoning.
TEST(CcConfidenceLimits, RecordsAndBoxesMatchAnIndependentReckoning) {
    const double kAsOffered = std::numeric_limits<double>::quiet_NaN();
    const LimitsCase cases[] = {
        {.name = "ABSVALUE",
         .function = {RegretType::ABSVALUE, 10.0, 1.0, 1.0},
         .var1 = kTwelve,
         .fit_keys = index_fit_keys("2.5{Enter}4{Enter}"),
         .er = 2.5,
         .vr = 4.0,
         .cursor_keys = "V{Backspace}{Backspace}{Backspace}{Right}{Tab}{Esc}{Esc}",
         .stops = {100, 75, 50, 25, 26, 51}},
        {.name = "QUADRATC of 41",
         .function = {RegretType::QUADRATC, 10.0, 1.0, 1.0},
         .var1 = testing::scattered(41),
         .fit_keys = index_fit_keys("6{Enter}{Enter}"),
         .er = 6.0,
         .vr = kAsOffered,
         .cursor_keys = "V{Left}{Left}{Backspace}{Backspace}{Backspace}{Esc}{Esc}",
         .stops = {100, 99, 98, 73, 48, 23}},
        // counts: no iteration question
        {.name = "NONCEXPT",
         .function = {RegretType::NONCEXPT, 0.0, 1.0, 1.0},
         .var1 = {0, 1, 3, 0, 2, 1, 0, 1, 2, 0, 1, 1},
         .var2 = {1, 1.5f, 2, 1, 1, 0.5f, 1, 1, 2, 1, 1, 1},
         .fit_keys = "{Esc}{Esc}{Space}",
         .er = 1.0,
         .vr = 1.0,
         .cursor_keys = "V{Tab}{Tab}{Tab}{Tab}{Backspace}{Esc}{Esc}",
         .stops = {100, 125, 150, 175, 200, 175}},
    };
    for (const LimitsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // After the fit's keys come a {Space}, the plot's keys, y for the listing question and a
        // closing {Space}.
        SessionRig rig(c.fit_keys + "{Space}" + c.cursor_keys + "y{Space}", c.var2.empty() ? 1 : 2);
        rig.history(c.var1, c.var2);
        rig.specified(c.function);
        regret_index_fit(rig.session);
        ASSERT_EQ(rig.session.regret.progress, RegretProgress::kFitted);
        // The index fit has already left shots of its own plot; counting them here keeps them out
        // of the search below.
        std::size_t first_shot = rig.shots.size();
        cc_confidence_limits(rig.session);
        EXPECT_TRUE(rig.all_keys_used());

        testing::ReferenceIndex index =
            testing::reference_index(c.function, c.var1, c.var2, c.er, c.vr);
        CapabilityReference ref = testing::reference_capability(index.noncf, index.ee, index.ee);
        const RegretFit& fit = rig.session.fit;
        // ASSERT ends the test at the first wrong cell, because the expected picture and screen
        // row further down are built from fit's own arrays.
        for (int x = 0; x < kGridPoints; ++x) {
            ASSERT_NEAR(fit.CumFreq[x], ref.cum[x], 1e-12) << x;
            ASSERT_NEAR(fit.cc_half_width()[x], ref.half_width[x], 1e-12) << x;
        }

        testing::PlotShots plot = testing::plot_shots(rig.shots, first_shot, 0, "Idx =");
        std::vector<int> stops;
        for (auto [x, page] : plot.stops) {
            stops.push_back(x);
            SCOPED_TRACE("cursor at " + std::to_string(x));
            double lower = testing::reference_lower(ref, x);
            double upper = testing::reference_upper(ref, x);
            testing::expect_box(*page, 0, 9, kPlotCyan, "Idx =%4.2lf", x * 0.01);
            testing::expect_box(*page, 10, 9, kPlotWhite, "CC =%5.3lf", ref.cum[x]);
            // A limit not above 0 gets two decimals, so -1 prints as -1.00, as wide as 0.316.
            testing::expect_box(*page, 20, 9, kPlotMagenta,
                                lower > 0.0 ? "Lo =%5.3lf" : "Lo =%5.2lf", lower);
            testing::expect_box(*page, 30, 9, kPlotCyan, upper > 0.0 ? "Up =%5.3lf" : "Up =%5.2lf",
                                upper);
        }
        EXPECT_EQ(stops, c.stops);

        ASSERT_NE(plot.drawn, nullptr);
        // An empty text means the pages agree. Both sides use the session's curve, so this tests
        // the drawing, not the numbers.
        EXPECT_EQ(testing::picture_difference(
                      testing::page_pixels(*plot.drawn),
                      testing::page_pixels(testing::reference_cc_page(
                          testing::cc_limits_pieces(fit.CumFreq, fit.cc_half_width()),
                          kCcLimitsPlotTitle))),
                  "");

        // the grid points listed: the first and every rise of the curve
        std::vector<int> listed;
        // The test for x == 0 comes first so that at_or_below[-1] is never read.
        for (int x = 0; x <= 400; ++x)
            if (x == 0 || ref.at_or_below[x] > ref.at_or_below[x - 1]) listed.push_back(x);
        std::vector<std::string> lines = testing::split_lines(rig.output_written());
        auto block = std::find(lines.begin(), lines.end(), "CC Confidence Calculations...");
        ASSERT_NE(block, lines.end());
        std::size_t at = static_cast<std::size_t>(block - lines.begin()) + 1;
        // One column heading, the listed rows and two empty lines must end the file; this also
        // keeps the indexing below in range.
        ASSERT_EQ(lines.size(), at + 1 + listed.size() + 2);
        EXPECT_EQ(lines[at++], " index  cumfreq  low95   upr95");
        for (int x : listed) {
            SCOPED_TRACE("grid point " + std::to_string(x));
            testing::expect_record(lines[at++], "%6.2f %7.3lf %7.3lf %7.3lf",
                                   {x * 0.01, ref.cum[x], testing::reference_lower(ref, x),
                                    testing::reference_upper(ref, x)});
        }
        EXPECT_EQ(lines[at], "");
        EXPECT_EQ(lines[at + 1], "");

        // Only the row of the last rise is looked for on the final screen.
        const std::string& last = rig.screens.back();
        int x = listed.back();
        std::string row = string_printf(
            "%6.2f %7.3lf %7.3lf %7.3lf", static_cast<double>(x * 0.01f), fit.CumFreq[x],
            testing::reference_lower(ref, x), testing::reference_upper(ref, x));
        EXPECT_NE(last.find(row), std::string::npos) << row << "\n" << last;
        EXPECT_NE(last.find("CC Confidence Calculations are Complete..."), std::string::npos);
    }
}

// N at the listing question: the header lines, no rows; the file gets them.
TEST(CcConfidenceLimits, NoScreenRowsUnlessAsked) {
    for (const char* answer : {"{Enter}", "n", "N"}) {
        SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}") + "{Space}{Esc}" + answer + "{Space}");
        rig.history(kTwelve);
        rig.specified({RegretType::ABSVALUE, 10.0, 1.0, 1.0});
        regret_index_fit(rig.session);
        cc_confidence_limits(rig.session);
        EXPECT_TRUE(rig.all_keys_used()) << answer;
        const std::string& last = rig.screens.back();
        for (const char* text :
             {"Number of Observations = 12",
              "View Listing of Limits Now? [N|y] :", "The Outputs are...",
              "index  cumfreq  low95   upr95", "CC Confidence Calculations are Complete..."})
            EXPECT_NE(last.find(text), std::string::npos) << answer << ": " << text;
        // Grid point 0 is listed whenever rows are shown, so its missing index means that no rows
        // were printed.
        EXPECT_EQ(last.find("  0.00 "), std::string::npos) << answer;
        std::string output = rig.output_written();
        // One of 12 observations lies in cell 0: cum is 1/12 = 0.083 and the half-width 2.91 x
        // sqrt(1/12 x 11/12 / 12) = 0.232. The upper limit is 0.316; the lower would be -0.149 and
        // is written as -1.000.
        EXPECT_NE(output.find("\nCC Confidence Calculations...\n index  cumfreq  low95   upr95\n"
                              "  0.00   0.083  -1.000   0.316\n"),
                  std::string::npos)
            << answer;
    }
}

}  // namespace
}  // namespace tvx
