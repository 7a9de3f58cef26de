#include "analysis/gamma_qq_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "analysis/composite_poisson_fit.h"
#include "analysis/regret_index_fit.h"
#include "fit_fixtures.h"
#include "gamma_fit_reference.h"
#include "plots/plot_frame.h"
#include "regret_fit_reference.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::index_fit_keys;
using testing::kTwelve;
using testing::regrets_of;
using testing::scattered;
using testing::SessionRig;

const std::vector<float> kCounts = {0, 1, 3, 0, 2, 1, 0, 1, 2, 0, 1, 1};
const std::vector<float> kExpected = {1, 1.5f, 2, 1, 1, 0.5f, 1, 1, 2, 1, 1, 1};

// The keys of the gamma screen: the answer, the key before the plot, the
// plot's two keys and the last key.
std::string gamma_keys(const char* m) {
    return std::string(m) + "{Enter}{Space}{Esc}{Esc}{Space}";
}

// A listing line "%5d %9.5lf %9.5lf": laid out as the format prints it, each
// number within half a unit of its last decimal.
void expect_order_record(const std::string& line, int order, double observed, double quantile) {
    int read_order = 0;
    double read_observed = 0, read_quantile = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %lf", &read_order, &read_observed, &read_quantile),
              3)
        << line;
    char printed[96];
    std::snprintf(printed, sizeof printed, "%5d %9.5lf %9.5lf", read_order, read_observed,
                  read_quantile);
    EXPECT_EQ(line, printed);
    EXPECT_EQ(read_order, order);
    EXPECT_NEAR(read_observed, observed, 0.5e-5 + 1e-9) << line;
    EXPECT_NEAR(read_quantile, quantile, 0.5e-5 + 1e-9) << line;
}

// The gamma fit's records from lines[at]; returns the line after them.
std::size_t expect_gamma_records(const std::vector<std::string>& lines, std::size_t at, int m,
                                 const testing::ReferenceGammaFit& ref) {
    std::size_t needed = 2 + 4 * ref.iterations.size() + 4 + ref.observed.size() + 1;
    if (lines.size() < at + needed) {
        ADD_FAILURE() << "the gamma records are missing";
        return lines.size();
    }
    EXPECT_EQ(lines[at++], "Gamma Lack-of-Fit...");
    EXPECT_EQ(lines[at++],
              "Number of smallest Regret Order Statistics = " + std::to_string(m) + ".");
    for (std::size_t i = 0; i < ref.iterations.size(); ++i) {
        SCOPED_TRACE("iteration " + std::to_string(i + 1));
        EXPECT_EQ(lines[at++], "Iteration = " + std::to_string(i + 1));
        testing::expect_record(lines[at++], "Slope = %7.4lf", {ref.iterations[i].slope});
        testing::expect_record(lines[at++], "Equivalent Expectancy = %8.4lf",
                               {ref.iterations[i].ee});
        testing::expect_record(lines[at++], "Multiple Correlation = %8.4lf",
                               {ref.iterations[i].r2});
    }
    EXPECT_EQ(lines[at++], "Number of Iterations = " + std::to_string(ref.iterations.size()));
    testing::expect_record(lines[at++], "Final Slope = %7.4lf", {ref.final_slope});
    testing::expect_record(lines[at++], "Final Equivalent Expectancy = %8.4lf", {ref.ee});
    EXPECT_EQ(lines[at++], "Order,  Observed  and Gamma Quantile...");
    for (std::size_t k = 0; k < ref.observed.size(); ++k)
        expect_order_record(lines[at++], static_cast<int>(k + 1), ref.observed[k],
                            ref.quantiles[k]);
    EXPECT_EQ(lines[at], "") << "the listing ends with an empty line";
    return at + 1;
}

struct FitCase {
    const char* name;
    RegretSpec function;
    std::vector<float> var1, var2;
    const char* er_vr;  // the index fit's answers
    double er, vr;      // in force after them
    const char* typed;  // the order-statistics answer
    int m;              // as taken
    int iterations;
};

// Gamma fits after index fits of several kinds: every record against the
// independent reckoning, and what the screen leaves for the later analyses.
TEST(GammaQqFit, RecordsMatchAnIndependentReckoning) {
    const FitCase cases[] = {
        // r2 falls at the second iteration: the first EE stays
        {.name = "ABSVALUE, all order statistics",
         .function = {RegretType::ABSVALUE, 10, 1, 1},
         .var1 = kTwelve,
         .var2 = {},
         .er_vr = "2.5{Enter}4{Enter}",
         .er = 2.5,
         .vr = 4,
         .typed = "",
         .m = 12,
         .iterations = 2},
        // below the lower bound of 40 / 4
        {.name = "QUADRATC, m raised",
         .function = {RegretType::QUADRATC, 10, 1, 1},
         .var1 = scattered(40),
         .var2 = {},
         .er_vr = "2{Enter}3{Enter}",
         .er = 2,
         .vr = 3,
         .typed = "5",
         .m = 10,
         .iterations = 0},
        {.name = "QUADRATC, m typed",
         .function = {RegretType::QUADRATC, 10, 1, 1},
         .var1 = scattered(40),
         .var2 = {},
         .er_vr = "2{Enter}3{Enter}",
         .er = 2,
         .vr = 3,
         .typed = "17",
         .m = 17,
         .iterations = 0},
        // above N; the fit starts from ER = VR = 1
        {.name = "NONCEXPT, m held at N",
         .function = {RegretType::NONCEXPT, 0, 1, 1},
         .var1 = kCounts,
         .var2 = kExpected,
         .er_vr = "",
         .er = 1,
         .vr = 1,
         .typed = "999",
         .m = 12,
         .iterations = 0},
        // no regret at all: slope 0 throughout, EE shrinks to nearly 0 and
        // every cross of the plot lands on the origin
        {.name = "all regrets 0",
         .function = {RegretType::ATTRIBUT, 0, 0, 20},
         .var1 = kTwelve,
         .var2 = {},
         .er_vr = "{Enter}{Enter}",
         .er = 1,
         .vr = 1,
         .typed = "",
         .m = 12,
         .iterations = 100},
        // every regret twice ER: the slope stays near 2 for all 100 iterations
        {.name = "100 iterations",
         .function = {RegretType::ABSVALUE, 10, 1, 1},
         .var1 = std::vector<float>(12, 12.0f),
         .var2 = {},
         .er_vr = "{Enter}1{Enter}",
         .er = 1,
         .vr = 1,
         .typed = "-4",
         .m = 3,
         .iterations = 100},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig(index_fit_keys(c.er_vr) + gamma_keys(c.typed));
        rig.history(c.var1, c.var2);
        rig.specified(c.function);
        regret_index_fit(rig.session);
        const RegretFit before = rig.session.fit;
        gamma_qq_fit(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_EQ(rig.plot_key_waits, 4);  // the P-P plot, then the Q-Q plot

        std::vector<double> regrets = regrets_of(c.function, c.var1, c.var2);
        testing::ReferenceGammaFit ref = testing::reference_gamma_fit(regrets, c.er, c.vr, c.m);
        if (c.iterations > 0) {
            EXPECT_EQ(static_cast<int>(ref.iterations.size()), c.iterations);
        }
        std::vector<std::string> lines = testing::split_lines(rig.output_written());
        auto start = std::find(lines.begin(), lines.end(), "Gamma Lack-of-Fit...");
        ASSERT_NE(start, lines.end());
        std::size_t at =
            expect_gamma_records(lines, static_cast<std::size_t>(start - lines.begin()), c.m, ref);
        EXPECT_EQ(at, lines.size()) << "records after the listing";

        // the fitted EE for every observation, the regrets in entry order again
        const RegretFit& fit = rig.session.fit;
        EXPECT_NEAR(fit.equiv_expectancy, ref.ee, 1e-12 * ref.ee);
        EXPECT_DOUBLE_EQ(fit.index_scale, fit.equiv_expectancy / c.er);
        for (std::size_t i = 0; i < regrets.size(); ++i) {
            EXPECT_EQ(fit.regret[i], regrets[i]) << i;
            EXPECT_EQ(fit.noncf[i], regrets[i] * fit.index_scale) << i;
            EXPECT_EQ(fit.exptc[i], fit.equiv_expectancy) << i;
        }
        // the index fit's grid is left as it was
        EXPECT_EQ(fit.CumFreq, before.CumFreq);
        EXPECT_EQ(fit.PoissonFit, before.PoissonFit);
        EXPECT_EQ(rig.session.regret.progress, RegretProgress::kFitted);

        char final_ee[64];
        std::snprintf(final_ee, sizeof final_ee, "Final Equivalent Expectancy = %8.4lf",
                      fit.equiv_expectancy);
        EXPECT_TRUE(rig.some_screen_shows(final_ee));
        EXPECT_NE(rig.screens.back().find("End of Gamma Fitting Calculations...PRESS a KEY"),
                  std::string::npos);
    }
}

// The question shows its bounds: N / 4, at least 1, to N.
TEST(GammaQqFit, AsksWithinAQuarterOfTheObservationsToAll) {
    struct Case {
        std::vector<float> values;
        const char* shown;
    };
    const Case cases[] = {
        {{7, 12, 10.5f, 9, 14}, "to estimate Gamma Parameters ? [1 to 5] : "},
        {scattered(7), "[1 to 7]"},
        {scattered(8), "[2 to 8]"},
        {scattered(41), "[10 to 41]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SessionRig rig(index_fit_keys("2{Enter}3{Enter}") + gamma_keys("0"));
        rig.history(c.values);
        rig.specified({RegretType::QUADRATC, 10, 1, 1});
        regret_index_fit(rig.session);
        gamma_qq_fit(rig.session);
        EXPECT_TRUE(rig.some_screen_shows(c.shown));
        EXPECT_TRUE(rig.some_screen_shows("Sorting Observed Regret Values..."));
    }
}

// The Q-Q plot: its labels with the fitted EE, and a cross at every pair
// of the fitted index, the largest one near the top of the box.
TEST(GammaQqFit, EndsInTheQqPlotOfTheFittedIndex) {
    SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}") + gamma_keys(""));
    rig.history(kTwelve);
    rig.specified({RegretType::ABSVALUE, 10, 1, 1});
    regret_index_fit(rig.session);
    gamma_qq_fit(rig.session);
    ASSERT_GE(rig.shots.size(), 3u);
    const testing::Shot& plot = rig.shots[rig.shots.size() - 3];  // before the print prompt
    ASSERT_EQ(plot.mode, 4);
    EXPECT_EQ(testing::cells_text(plot.page, 26, 6, 12, kPlotMagenta), "Regret Order");
    EXPECT_EQ(testing::cells_text(plot.page, 26, 18, 8, kPlotCyan), "=  1.562");

    testing::ReferenceGammaFit ref = testing::reference_gamma_fit(
        regrets_of({RegretType::ABSVALUE, 10, 1, 1}, kTwelve), 2.5, 4, 12);
    int scale = static_cast<int>(990 / std::max(ref.quantiles.back(), ref.observed.back()));
    Graphics graphics(rig.machine());
    set_viewport(graphics, 10, 5, 190, 195);  // the probability frame
    set_window(graphics, -150, 1030, 1030, -100);
    for (std::size_t k = 0; k < ref.observed.size(); ++k) {
        int x = static_cast<int>(ref.quantiles[k] * scale);
        int y = static_cast<int>(ref.observed[k] * scale);
        Point arm = world_to_device(graphics, x + 20, y);
        EXPECT_EQ(testing::page_pixel(plot.page, arm.x, arm.y), kPlotWhite) << k;
    }
    Point top =
        world_to_device(graphics, 0, std::max(ref.quantiles.back(), ref.observed.back()) * scale);
    EXPECT_LE(std::abs(top.y - world_to_device(graphics, 0, 990).y), 1);
}

// The EE of the gamma fit is the one the next analysis works with; a new
// index fit replaces it.
TEST(GammaQqFit, HandsItsExpectancyToTheNextAnalysis) {
    SessionRig rig(index_fit_keys("1{Enter}1{Enter}") + gamma_keys("") +
                   "2{Enter}{Space}{Esc}{Esc}{Space}" + index_fit_keys("1{Enter}1{Enter}"));
    rig.history(std::vector<float>(12, 12.0f));
    rig.specified({RegretType::ABSVALUE, 10, 1, 1});
    regret_index_fit(rig.session);
    gamma_qq_fit(rig.session);
    double fitted = rig.session.fit.equiv_expectancy;
    EXPECT_GT(fitted, 1e10);  // 100 iterations of a slope near 2
    composite_poisson_fit(rig.session);
    EXPECT_DOUBLE_EQ(rig.session.composite.comp_expectancy, 2 * fitted);
    char shown[96];
    std::snprintf(shown, sizeof shown, "Equivalent Expectancy (Single Obs.) = %8.4lf", fitted);
    EXPECT_TRUE(rig.some_screen_shows(shown));
    regret_index_fit(rig.session);
    EXPECT_EQ(rig.session.fit.equiv_expectancy, 1.0);
    EXPECT_TRUE(rig.all_keys_used());
}

// Refusals: no index fit for the current function, and objectives that a
// refused index fit left at 0 or below. The regrets are not touched.
TEST(GammaQqFit, RefusesWithoutAUsableIndexFit) {
    struct Case {
        const char* name;
        std::string keys;  // before the gamma screen's one key
        RegretProgress progress;
        const char* shown;
    };
    const Case cases[] = {
        {"no index fit", "", RegretProgress::kSpecified, "and perform Regret INDEX Calculations"},
        {"ER typed as 0 after a fit", index_fit_keys("2.5{Enter}4{Enter}") + "0{Enter}{Space}",
         RegretProgress::kFitted, "ERROR: Objective Expected Regret and Variance must be"},
        {"VR typed as 0 after a fit",
         index_fit_keys("2.5{Enter}4{Enter}") + "{Enter}0{Enter}{Space}", RegretProgress::kFitted,
         "ERROR: Objective Expected Regret and Variance must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig(c.keys + "{Space}");
        rig.history(kTwelve);
        rig.specified({RegretType::ABSVALUE, 10, 1, 1});
        if (c.progress == RegretProgress::kFitted) {
            regret_index_fit(rig.session);
            regret_index_fit(rig.session);
        }
        std::string before = rig.output_written();
        rig.session.console.files.output_stream =
            FileStream(rig.machine().open_file(testing::kOutputName, "a"));
        std::vector<double> regrets(rig.session.fit.regret.begin(),
                                    rig.session.fit.regret.begin() + 12);
        gamma_qq_fit(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_NE(rig.screens.back().find(c.shown), std::string::npos) << rig.screens.back();
        EXPECT_EQ(rig.session.regret.progress, c.progress);
        EXPECT_EQ(rig.output_written(), before);
        EXPECT_TRUE(std::equal(regrets.begin(), regrets.end(), rig.session.fit.regret.begin()));
    }
}

}  // namespace
}  // namespace tvx
