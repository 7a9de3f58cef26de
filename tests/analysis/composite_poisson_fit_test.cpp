#include "analysis/composite_poisson_fit.h"

#include <gtest/gtest.h>

#include "analysis/regret_index_fit.h"
#include "composite_fit_reference.h"
#include "fit_fixtures.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::index_fit_keys;
using testing::kTwelve;
using testing::scattered;
using testing::SessionRig;

// Counts of 0 to 3 against expectancies of 0.5 to 1.5.
const std::vector<float> kCounts = {0, 1, 3, 0, 2, 1, 0, 1, 2, 0, 1, 1, 2, 0, 1, 3, 1, 0};
const std::vector<float> kExpected = {1,    1.5f, 1, 1,    1, 0.5f, 1,    1, 1.5f,
                                      0.5f, 1,    1, 1.5f, 1, 1,    0.5f, 1, 1};

// The keys of the composite screen: K, the key before the plot, the plot's
// two keys and the last key.
std::string composite_keys(const char* k) {
    return std::string(k) + "{Enter}{Space}{Esc}{Esc}{Space}";
}

struct FitCase {
    const char* name;
    RegretSpec function;
    std::vector<float> var1, var2;
    const char* er_vr;  // the index fit's answers (none for NONCEXPT)
    double er, vr;      // in force after them
    const char* typed;  // the group size typed
    int k;              // the group size taken
    int count;          // M
};

// Composite fits after index fits of several kinds: every record of the
// output file against the independent reckoning, number by number.
TEST(CompositePoissonFit, RecordsMatchAnIndependentReckoning) {
    const FitCase cases[] = {
        {.name = "ABSVALUE, K typed",
         .function = {RegretType::ABSVALUE, 10, 1, 1},
         .var1 = kTwelve,
         .var2 = {},
         .er_vr = "2.5{Enter}4{Enter}",
         .er = 2.5,
         .vr = 4,
         .typed = "2",
         .k = 2,
         .count = 6},
        // Enter keeps the 4 that data entry set
        {.name = "QUADRATC, K kept",
         .function = {RegretType::QUADRATC, 10, 1, 1},
         .var1 = scattered(100),
         .var2 = {},
         .er_vr = "2{Enter}2{Enter}",
         .er = 2,
         .vr = 2,
         .typed = "",
         .k = 4,
         .count = 25},
        {.name = "K above 10",
         .function = {RegretType::QUADRATC, 10, 1, 1},
         .var1 = scattered(100),
         .var2 = {},
         .er_vr = "2{Enter}2{Enter}",
         .er = 2,
         .vr = 2,
         .typed = "15",
         .k = 10,
         .count = 10},
        // 50 composites: the asymptotic critical values
        {.name = "K below 2",
         .function = {RegretType::ABSVALUE, 10, 1, 1},
         .var1 = scattered(100),
         .var2 = {},
         .er_vr = "1{Enter}1{Enter}",
         .er = 1,
         .vr = 1,
         .typed = "-3",
         .k = 2,
         .count = 50},
        {.name = "NONCEXPT",
         .function = {RegretType::NONCEXPT, 0, 1, 1},
         .var1 = kCounts,
         .var2 = kExpected,
         .er_vr = "",
         .er = 1,
         .vr = 1,
         .typed = "3",
         .k = 3,
         .count = 6},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig(index_fit_keys(c.er_vr) + composite_keys(c.typed));
        rig.history(c.var1, c.var2);
        rig.specified(c.function);
        regret_index_fit(rig.session);
        composite_poisson_fit(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_EQ(rig.plot_key_waits, 4);  // the P-P plots of both fits
        EXPECT_EQ(rig.session.regret.regrets_per_composite, c.k);

        testing::ReferenceComposite ref;
        if (c.function.type == RegretType::NONCEXPT) {
            ref = testing::reference_direct_composite(c.var1, c.var2, c.k);
        } else {
            ref = testing::reference_composite(testing::regrets_of(c.function, c.var1), c.k,
                                               c.er * c.er / c.vr, c.er);
        }
        EXPECT_EQ(ref.count, c.count);
        std::vector<std::string> lines = testing::split_lines(rig.output_written());
        auto start = std::find(lines.begin(), lines.end(), "Composite Poisson Lack-of-Fit...");
        ASSERT_NE(start, lines.end());
        std::size_t at = testing::expect_composite_records(
            lines, static_cast<std::size_t>(start - lines.begin()), ref);
        EXPECT_EQ(at, lines.size()) << "records after the listing";

        const RegretFit& fit = rig.session.fit;
        const CompositeFit& composite = rig.session.composite;
        EXPECT_NEAR(composite.comp_expectancy, ref.cee, 1e-12 * ref.cee);
        EXPECT_NEAR(fit.ks_statistic, ref.test.ks, 1e-12);
        EXPECT_NEAR(fit.ks_crit5, ref.test.crit5, 1e-12);
        EXPECT_TRUE(
            rig.some_screen_shows("Number of Composite Observations = " + std::to_string(c.count)));
        EXPECT_TRUE(
            rig.some_screen_shows("Number of Regrets per Composite  = " + std::to_string(c.k)));
        EXPECT_TRUE(rig.screens.back().find("End of Composite Lack-of-Fit Calcs...PRESS a KEY") !=
                    std::string::npos);
    }
}

// The screen lists the curves up to the first listed row where both pass
// 0.9999, the output file every listed row up to 4.00; between them the P-P
// plot of the composite curves.
TEST(CompositePoissonFit, ScreenListingEndsEarlyAfterThePlot) {
    SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}") + composite_keys("2"));
    rig.history(kTwelve);
    rig.specified({RegretType::ABSVALUE, 10, 1, 1});
    regret_index_fit(rig.session);
    composite_poisson_fit(rig.session);
    ASSERT_GE(rig.shots.size(), 4u);
    // the key before the plot, then the plot with its labels
    const testing::Shot& before = rig.shots[rig.shots.size() - 4];
    EXPECT_NE(before.text.find("Press a Key to View the Composite P-P Plot..."), std::string::npos);
    const testing::Shot& plot = rig.shots[rig.shots.size() - 3];
    EXPECT_EQ(plot.mode, 4);
    EXPECT_EQ(testing::cells_text(plot.page, 26, 14, 9, kPlotWhite), "Composite");
    EXPECT_EQ(testing::cells_text(plot.page, 26, 18, 8, kPlotWhite), "=  3.125");

    testing::ReferenceComposite ref = testing::reference_composite(
        testing::regrets_of({RegretType::ABSVALUE, 10, 1, 1}, kTwelve), 2, 1.5625, 2.5);
    auto last = std::find_if(
        ref.test.rows.begin(), ref.test.rows.end(),
        [](const testing::ReferenceRow& r) { return r.cum > 0.9999 && r.fit > 0.9999; });
    ASSERT_NE(last, ref.test.rows.end());
    ASSERT_LT(last->j, 400) << "the fixture ends early";
    char row[64];
    std::snprintf(row, sizeof row, "%5.2lf %9.5lf %9.5lf", last->j * 0.01, last->cum, last->fit);
    const std::string& end = rig.screens.back();
    std::size_t at = end.find(row);
    ASSERT_NE(at, std::string::npos) << end;
    // the heading follows at once
    std::size_t next_line = end.find('\n', at) + 1;
    EXPECT_NE(end.substr(next_line, 80).find("Index,  CumFreq, and Composite Fit..."),
              std::string::npos)
        << end;
    // the file goes on to 4.00
    EXPECT_EQ(ref.test.rows.back().j, 400);
    std::string output = rig.output_written();
    EXPECT_NE(output.find("\n 4.00 "), std::string::npos);
}

struct RefusalCase {
    const char* name;
    RegretType type;
    std::vector<float> var1, var2;
    const char* index_keys;
    const char* shown;
};

// When no composite can be tested the screen says why, waits for a key and
// clears its window; nothing reaches the output file, and the group size
// typed is kept.
TEST(CompositePoissonFit, NoCompositeToTestWritesNothing) {
    const RefusalCase cases[] = {
        {"fewer observations than K",
         RegretType::ABSVALUE,
         {7, 12, 10.5f},
         {},
         "1{Enter}1{Enter}",
         "There are only 3 Observations, fewer than the"},
        {"no expected counts",
         RegretType::NONCEXPT,
         {1, 2, 0, 1},
         {0, 0, 0, 0},
         "",
         "The Expected Counts of every Composite add up to 0,"},
        {"negative expected counts",
         RegretType::NONCEXPT,
         {1, 2, 0, 1},
         {-1, -1, 0.5f, -1},
         "",
         "ERROR: Composite Expectancy must be Strictly Positive..."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig(index_fit_keys(c.index_keys) + "4{Enter}{Space}");
        rig.history(c.var1, c.var2);
        rig.specified({c.type, 10, 1, 1});
        regret_index_fit(rig.session);
        std::string before = rig.output_written();
        rig.session.console.files.output_stream =
            FileStream(rig.machine().open_file(testing::kOutputName, "a"));
        composite_poisson_fit(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_NE(rig.screens.back().find(c.shown), std::string::npos) << rig.screens.back();
        EXPECT_EQ(screen_text(rig.machine()).find(c.shown), std::string::npos) << "cleared";
        EXPECT_EQ(rig.output_written(), before);
        EXPECT_EQ(rig.session.regret.regrets_per_composite, 4);
    }
}

// Composites whose expected counts add up to 0 are left out of the test,
// and the screen says how many.
TEST(CompositePoissonFit, CompositesWithoutExpectedCountsAreLeftOut) {
    const std::vector<float> counts = {1, 0, 2, 1, 0, 1, 3, 0, 1, 1};
    const std::vector<float> expected = {0, 0, 1, 1, 1, 0.5f, 1.5f, 1, 1, 1};
    SessionRig rig(index_fit_keys("") + composite_keys("2"));
    rig.history(counts, expected);
    rig.specified({RegretType::NONCEXPT, 0, 1, 1});
    regret_index_fit(rig.session);
    composite_poisson_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_TRUE(rig.some_screen_shows("Number of Composite Observations = 4"));
    EXPECT_TRUE(
        rig.some_screen_shows("Composites left out, their Expected Counts adding up to 0 = 1"));
    testing::ReferenceComposite ref = testing::reference_direct_composite(counts, expected, 2);
    EXPECT_EQ(ref.count, 4);
    std::vector<std::string> lines = testing::split_lines(rig.output_written());
    auto start = std::find(lines.begin(), lines.end(), "Composite Poisson Lack-of-Fit...");
    ASSERT_NE(start, lines.end());
    testing::expect_composite_records(lines, static_cast<std::size_t>(start - lines.begin()), ref);
}

// The group size taken is the default of the next run.
TEST(CompositePoissonFit, KeepsTheGroupSizeForTheNextRun) {
    SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}") + composite_keys("15") +
                   composite_keys(""));
    rig.history(testing::scattered(30));
    rig.specified({RegretType::ABSVALUE, 10, 1, 1});
    regret_index_fit(rig.session);
    composite_poisson_fit(rig.session);
    composite_poisson_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_TRUE(rig.some_screen_shows("to form Composite Regrets ? (2 to 10) [10] : "));
    EXPECT_EQ(rig.session.regret.regrets_per_composite, 10);
    EXPECT_EQ(rig.session.composite.comp_count, 3);
}

// Answers from the regret calcs file: the screen returns without its last key.
TEST(CompositePoissonFit, NoLastKeyWhileTheCalcsFileAnswers) {
    SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}") + "{Enter}{Space}{Esc}{Esc}");
    rig.history(kTwelve);
    rig.specified({RegretType::ABSVALUE, 10, 1, 1});
    regret_index_fit(rig.session);
    rig.replay("1\n");
    composite_poisson_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_NE(screen_text(rig.machine()).find("End of Composite Lack-of-Fit Calcs...PRESS a KEY"),
              std::string::npos);
}

}  // namespace
}  // namespace tvx
