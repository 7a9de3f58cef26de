#include <gtest/gtest.h>

#include "analysis/capability_screens.h"
#include "analysis/regret_index_fit.h"
#include "capability_reference.h"
#include "pc/standard_output.h"
#include "plots/cc_plot.h"
#include "plots/cc_plot_reference.h"
#include "support/plot_output_readers.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::CapabilityReference;
using testing::index_fit_keys;
using testing::kTwelve;
using testing::SessionRig;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::vector<float> kCounts = {0, 1, 3, 0, 2, 1, 0, 1, 2, 0, 1, 1};
// one expectancy of 0: its index is listed as 0
const std::vector<float> kExpectancies = {1, 1.5f, 2, 1, 1, 0.5f, 1, 1, 2, 1, 0, 1};

// The plot's keys: the cursor at 1.00, moved by each of its keys, left,
// and the plot left.
constexpr const char* kCursorKeys = "V{Right}{Tab}{Backspace}{Backspace}{Left}{Esc}{Esc}";
constexpr int kCursorStops[] = {100, 101, 126, 101, 76, 75};

struct CurveCase {
    const char* name;
    RegretSpec function;
    std::vector<float> var1, var2 = {};
    std::string fit_keys;   // the index fit's answers, to the end of its P-P plot and key
    double er, vr;          // the objectives they give (NaN: VR as offered)
    double later_ee = 0.0;  // an EE put in place after the fit, as a gamma fit would; 0: none
    const char* answers;    // stair-steps and fitted curve
    bool stairs = false, gamma = false;
};

// D after index fits of several kinds, and after the EE has been refitted:
// the output file's record of every observation, the value boxes at 1.00
// and after every cursor key, the curves handed to the plot and the page
// drawn from them, the screen listing, all against the independent
// reckoning.
TEST(ProcessCapabilityPlots, RecordsAndBoxesMatchAnIndependentReckoning) {
    const CurveCase cases[] = {
        {.name = "ABSVALUE, stairs and Poisson",
         .function = {RegretType::ABSVALUE, 10.0, 1.0, 1.0},
         .var1 = kTwelve,
         .fit_keys = index_fit_keys("2.5{Enter}4{Enter}"),
         .er = 2.5,
         .vr = 4.0,
         .answers = "{Enter}{Enter}",
         .stairs = true},
        {.name = "QUADRATC of 41, midpoints and gamma",
         .function = {RegretType::QUADRATC, 10.0, 1.0, 1.0},
         .var1 = testing::scattered(41),
         .fit_keys = index_fit_keys("2{Enter}{Enter}"),
         .er = 2.0,
         .vr = kNaN,
         .answers = "ng",
         .gamma = true},
        {.name = "LOGISTIC, midpoints and Poisson",
         .function = {RegretType::LOGISTIC, 10.0, 2.0, 1.0},
         .var1 = kTwelve,
         .fit_keys = index_fit_keys(".3{Enter}{Enter}"),
         .er = 0.3,
         .vr = kNaN,
         .answers = "NP"},
        // counts: no iteration question
        {.name = "NONCEXPT counts, stairs and gamma",
         .function = {RegretType::NONCEXPT, 0.0, 1.0, 1.0},
         .var1 = kCounts,
         .var2 = kExpectancies,
         .fit_keys = "{Esc}{Esc}{Space}",
         .er = 1.0,
         .vr = 1.0,
         .answers = "YG",
         .stairs = true,
         .gamma = true},
        {.name = "ABSVALUE with EE refitted, gamma",
         .function = {RegretType::ABSVALUE, 10.0, 1.0, 1.0},
         .var1 = kTwelve,
         .fit_keys = index_fit_keys("2.5{Enter}4{Enter}"),
         .er = 2.5,
         .vr = 4.0,
         .later_ee = 2.75,
         .answers = "y{Enter}",
         .stairs = true},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig(c.fit_keys + c.answers + "{Space}" + kCursorKeys + "y{Space}",
                       c.var2.empty() ? 1 : 2);
        rig.history(c.var1, c.var2);
        rig.specified(c.function);
        regret_index_fit(rig.session);
        ASSERT_EQ(rig.session.regret.progress, RegretProgress::kFitted);
        if (c.later_ee > 0.0) rig.session.fit.equiv_expectancy = c.later_ee;
        std::size_t first_shot = rig.shots.size();
        process_capability_plots(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_EQ(rig.session.plot_state.cc_stair_steps, c.stairs);
        EXPECT_EQ(rig.session.plot_state.cc_gamma_fit, c.gamma);

        testing::ReferenceIndex e =
            testing::reference_index(c.function, c.var1, c.var2, c.er, c.vr);
        double ee = c.later_ee > 0.0 ? c.later_ee : e.ee;
        CapabilityReference ref = testing::reference_capability(e.noncf, e.ee, ee);
        const std::vector<double>& fitted = c.gamma ? ref.gamma : ref.poisson;
        const RegretFit& fit = rig.session.fit;
        for (int x = 0; x < kGridPoints; ++x) {
            ASSERT_NEAR(fit.CumFreq[x], ref.cum[x], 1e-12) << x;
            ASSERT_NEAR(fit.PoissonFit[x], fitted[x], 1e-12) << x;
        }

        // the boxes at every stop of the cursor
        testing::PlotShots plot = testing::plot_shots(rig.shots, first_shot, 2, "Index =");
        std::vector<int> stops;
        for (auto [x, page] : plot.stops) {
            stops.push_back(x);
            SCOPED_TRACE("cursor at " + std::to_string(x));
            testing::expect_box(*page, 2, 11, kPlotCyan, "Index =%4.2lf", x * 0.01);
            testing::expect_box(*page, 16, 10, kPlotWhite, "Cum =%5.3lf", ref.cum[x]);
            testing::expect_box(*page, 28, 10, kPlotMagenta, "Fit =%5.3lf", fitted[x]);
        }
        EXPECT_EQ(stops, std::vector<int>(std::begin(kCursorStops), std::end(kCursorStops)));

        // the page as first shown, from the arrays it was handed
        ASSERT_NE(plot.drawn, nullptr);
        auto pieces = testing::cc_plot_pieces(
            fit.CumFreq, fit.PoissonFit, c.stairs,
            c.gamma ? testing::FittedDrawing::kStraight : testing::FittedDrawing::kSameAsEmpirical);
        EXPECT_EQ(testing::picture_difference(
                      testing::page_pixels(*plot.drawn),
                      testing::page_pixels(testing::reference_cc_page(pieces, kCcPlotTitle))),
                  "");

        // the output file: after the fit's records, one line per observation
        std::vector<std::string> lines = testing::split_lines(rig.output_written());
        auto block = std::find(lines.begin(), lines.end(), "Process Capability Calculations...");
        ASSERT_NE(block, lines.end());
        std::size_t at = static_cast<std::size_t>(block - lines.begin()) + 1;
        ASSERT_EQ(lines.size(), at + 1 + c.var1.size() + 2);
        EXPECT_EQ(lines[at++], " exptc  noncf  var1   var2   index");
        for (std::size_t j = 0; j < c.var1.size(); ++j) {
            SCOPED_TRACE("observation " + std::to_string(j + 1));
            double var2 = c.var2.empty() ? 0.0 : c.var2[j];
            double index = e.exptc[j] > 0.0 ? e.noncf[j] / e.exptc[j] : 0.0;
            testing::expect_record(lines[at++], "%6.2f %6.2f %6.2lf %6.2lf %6.2f",
                                   {e.exptc[j], e.noncf[j], c.var1[j], var2, index});
        }
        EXPECT_EQ(lines[at], "");
        EXPECT_EQ(lines[at + 1], "") << "the record ends with an empty line";

        // the screen listing's last row above the closing lines
        const std::string& last = rig.screens.back();
        std::size_t j = c.var1.size() - 1;
        double var2 = c.var2.empty() ? 0.0 : c.var2[j];
        std::string row = string_printf("%6.2f %6.2f %6.2f %6.2f %6.2f", fit.exptc[j], fit.noncf[j],
                                        static_cast<double>(c.var1[j]), var2,
                                        fit.exptc[j] > 0.0 ? fit.noncf[j] / fit.exptc[j] : 0.0);
        EXPECT_NE(last.find(row), std::string::npos) << row << "\n" << last;
        EXPECT_NE(last.find("Capability Calculations are Complete..."), std::string::npos);
    }
}

// Enter at all three questions: stair-steps, the Poisson, no rows on the
// screen but both header lines; the output file still gets every row.
TEST(ProcessCapabilityPlots, DefaultsListNothingOnScreenButEverythingInTheFile) {
    SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}") +
                   "{Enter}{Enter}{Space}{Esc}{Enter}{Space}");
    rig.history(kTwelve);
    rig.specified({RegretType::ABSVALUE, 10.0, 1.0, 1.0});
    regret_index_fit(rig.session);
    rig.session.plot_state.cc_stair_steps = false;
    rig.session.plot_state.cc_gamma_fit = true;
    process_capability_plots(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_TRUE(rig.session.plot_state.cc_stair_steps);
    EXPECT_FALSE(rig.session.plot_state.cc_gamma_fit);
    const std::string& last = rig.screens.back();
    for (const char* text :
         {"Number of Observations = 12", "View Listing of Results Now? [N|y] :",
          "The Outputs are...", "exptc  noncf  var1   var2   index",
          "Capability Calculations are Complete...", "Press a Key to Continue..."})
        EXPECT_NE(last.find(text), std::string::npos) << text;
    EXPECT_EQ(last.find("1.56"), std::string::npos) << "no rows on the screen";
    std::vector<std::string> lines = testing::split_lines(rig.output_written());
    auto block = std::find(lines.begin(), lines.end(), "Process Capability Calculations...");
    ASSERT_NE(block, lines.end());
    EXPECT_EQ(lines.end() - block, 1 + 1 + 12 + 2);
    // the window before the plot tells the keys
    bool told = false;
    for (const std::string& screen : rig.screens)
        told = told || (screen.find("press F1 or Space Bar for HELP.") != std::string::npos &&
                        screen.find("and the Fitted Poisson or Gamma CDF in MAGENTA...") !=
                            std::string::npos);
    EXPECT_TRUE(told);
}

struct RefusalCase {
    const char* name;
    void (*screen)(Session&);
    RegretProgress progress;
    bool zero_counts;  // an index fit of NONCEXPT counts that are all 0
    std::vector<const char*> message;
};

// Both screens before an index fit, and after one of counts that average
// 0: their message, a key, a cleared window; nothing drawn, written or changed.
TEST(CapabilityScreens, RefuseWithoutAFitOrWithoutAPositiveExpectancy) {
    const std::vector<const char*> plots = {
        "You must Specify a Regret Function", "and perform Regret INDEX Calculations",
        "before invoking the Process Capability", "Plotting option...."};
    const std::vector<const char*> limits = {
        "You must Specify a Regret Function", "and perform Regret INDEX Calculations",
        "before invoking the Cumulative Capability", "Confidence option...."};
    const std::vector<const char*> no_expectancy = {
        "The Equivalent Expectancy of these data is   0.0000:",
        "the fitted curves need an Expectancy above zero,",
        "so the Observed Counts must not all be zero..."};
    const RefusalCase cases[] = {
        {"D, nothing specified", process_capability_plots, RegretProgress::kNone, false, plots},
        {"D, not fitted", process_capability_plots, RegretProgress::kSpecified, false, plots},
        {"D, counts of 0", process_capability_plots, RegretProgress::kSpecified, true,
         no_expectancy},
        {"C, nothing specified", cc_confidence_limits, RegretProgress::kNone, false, limits},
        {"C, not fitted", cc_confidence_limits, RegretProgress::kSpecified, false, limits},
        {"C, counts of 0", cc_confidence_limits, RegretProgress::kSpecified, true, no_expectancy},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // the fit of zero counts ends in its P-P plot and a key
        SessionRig rig(std::string(c.zero_counts ? "{Esc}{Esc}{Space}" : "") + "{Space}", 2);
        rig.history({0, 0, 0}, {1, 1, 1});
        rig.specified({RegretType::NONCEXPT, 0.0, 1.0, 1.0}, c.progress);
        if (c.zero_counts) regret_index_fit(rig.session);
        std::string before = rig.output_written();
        rig.session.console.files.output_stream =
            FileStream(rig.machine().open_file(testing::kOutputName, "a"));
        RegretFit fit_before = rig.session.fit;
        PlotState flags_before = rig.session.plot_state;
        int plot_waits = rig.plot_key_waits;

        c.screen(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        const std::string& shown = rig.screens.back();
        for (const char* line : c.message)
            EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
        EXPECT_EQ(screen_text(rig.machine()).find(c.message[0]), std::string::npos)
            << "the window is cleared";
        EXPECT_EQ(rig.plot_key_waits, plot_waits);
        EXPECT_EQ(rig.output_written(), before);
        EXPECT_EQ(rig.session.fit.CumFreq, fit_before.CumFreq);
        EXPECT_EQ(rig.session.fit.PoissonFit, fit_before.PoissonFit);
        EXPECT_EQ(rig.session.plot_state.cc_stair_steps, flags_before.cc_stair_steps);
        EXPECT_EQ(rig.session.plot_state.cc_gamma_fit, flags_before.cc_gamma_fit);
    }
}

}  // namespace
}  // namespace tvx
