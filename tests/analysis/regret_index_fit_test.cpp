/*
 * Drives the regret index fit at two levels: the rescaling arithmetic is called directly, and
 * whole fits run from scripted keys. A whole-fit test loads a history and a regret function into a
 * rig, calls regret_index_fit, then looks at the screens captured at key waits, the output and
 * regret calcs files, and the state left in the session. The history and function must be in place
 * before the call, and a replayed answer file must also be made the console's input. Expected
 * statistics come from a separate reference calculation, so a slip in the fit is not copied into
 * the expectation.
 */
#include "analysis/regret_index_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/regret_rescaling.h"
#include "fit_fixtures.h"
#include "regret_fit_reference.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::index_fit_keys;
using testing::ReferenceFit;
using testing::regrets_of;
using testing::scattered;
using testing::SessionRig;

// In FitCase::vr a NaN means that VR was answered with a bare Enter, so the expected value has to
// be computed; among the observations it is a value the fit must refuse.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Pins the sample statistics and the variance first offered at the VR prompt. Expectancy is mean *
// mean / variance, with 999.9999 standing in when the variance is 0, so no division by zero
// reaches the screen.
TEST(RegretRescaling, ObservedStatisticsAndTheFirstOfferedVariance) {
    struct Case {
        std::vector<double> regrets;
        double er;
        double mean, variance, expectancy, offered_vr;
    };
    // In the first row the squared deviations from 2 are 1, 0, 1, 1, 1, which sum to 4; divided by
    // n - 1 = 4 they give a variance of 1. The expectancy is then 2 * 2 / 1 = 4, and for an ER of
    // 3 the offered VR is 1.5 * 1.5 * 1 = 2.25.
    const Case cases[] = {
        // mean 2, variance 2: expectancy 2; VR keeps the spread: (3 / 2)^2 * 2
        {{1.0, 2.0, 3.0, 1.0, 3.0}, 3.0, 2.0, 1.0, 4.0, 2.25},
        // no spread: 999.9999, and the offered VR is 0 (the user must replace it)
        {{2.0, 2.0, 2.0}, 1.0, 2.0, 0.0, 999.9999, 0.0},
        // a mean of 0 offers 1.0
        {{0.0, 0.0}, 2.5, 0.0, 0.0, 999.9999, 1.0},
        {{-1.0, 1.0}, 2.5, 0.0, 2.0, 0.0, 1.0},
        // one value: no variance
        {{4.0}, 2.0, 4.0, 0.0, 999.9999, 0.0},
    };
    for (const Case& c : cases) {
        ObservedRegret observed = observe_regrets(c.regrets);
        SCOPED_TRACE("mean " + std::to_string(c.mean));
        EXPECT_DOUBLE_EQ(observed.mean, c.mean);
        EXPECT_DOUBLE_EQ(observed.variance, c.variance);
        EXPECT_DOUBLE_EQ(observed.expectancy, c.expectancy);
        // The offer scales the observed variance by (ER / mean) squared, which would divide by
        // zero for a mean of 0; the two rows with that mean expect the fixed 1.0 whatever their
        // variance.
        EXPECT_DOUBLE_EQ(first_offered_vr(c.er, observed), c.offered_vr);
        EXPECT_TRUE(observed.finite());
    }
    // One bad regret is enough to spoil the whole set, because it carries through the sum into the
    // mean.
    EXPECT_FALSE(observe_regrets(std::vector<double>{1.0, kNaN}).finite());
    EXPECT_FALSE(observe_regrets(std::vector<double>{1.0, kInf}).finite());
    // finite values whose mean^2 / variance overflows
    EXPECT_FALSE(observe_regrets(std::vector<double>{1e200, 1e200 * (1 + 1e-15)}).finite());
}

// Covers the step after the prompts: EE = ER * ER / VR, the test that EE can be used, and the
// scaling of regrets into index values. The first line works out as 6.25 / 4 = 1.5625.
TEST(RegretRescaling, EquivalentExpectancyAndTheIndex) {
    EXPECT_DOUBLE_EQ(equivalent_expectancy(2.5, 4.0), 1.5625);
    // A usable EE is finite and strictly positive. The last two values fail through the square:
    // 1e-200 squared drops to 0 and 1e200 squared becomes infinite, although both ERs are ordinary
    // doubles.
    for (double ee : {0.0, -1.0, kInf, kNaN, equivalent_expectancy(1e-200, 1.0),
                      equivalent_expectancy(1e200, 1.0)})
        EXPECT_FALSE(usable_expectancy(ee)) << ee;
    // There is no practical lower limit: a tiny EE is accepted as long as it has not become 0.
    EXPECT_TRUE(usable_expectancy(1e-300));

    // Rescaling needs the regrets, ER and EE to be set beforehand. The scale is EE / ER = 1.5625 /
    // 2.5 = 0.625, so the regrets 2.5 and 5 become the indices 1.5625 and 3.125.
    RegretFit fit;
    fit.regret[0] = 2.5;
    fit.regret[1] = 5.0;
    fit.objective_er = 2.5;
    fit.equiv_expectancy = 1.5625;
    rescale_regrets(fit, 2);
    EXPECT_DOUBLE_EQ(fit.index_scale, 0.625);
    EXPECT_DOUBLE_EQ(fit.noncf[0], 2.5 * 0.625);  // a regret equal to ER is an index of EE
    EXPECT_DOUBLE_EQ(fit.noncf[1], 5.0 * 0.625);
    // The second entry is checked because the one EE has to be repeated for each observation, not
    // stored just once.
    EXPECT_DOUBLE_EQ(fit.exptc[1], 1.5625);
}

// One complete fit that is expected to succeed, with a single regret function and single-valued
// observations.
struct FitCase {
    const char* name;
    RegretSpec function;
    std::vector<float> var1;
    const char* answers;  // ER and VR
    double er, vr;        // in force after them
};

// Whole fits at the keyboard: every record of the output file against the
// reference, the answers recorded, and the state the fit leaves.
TEST(RegretIndexFit, RecordsMatchAnIndependentReckoning) {
    // The values are whole numbers and halves, which a float holds exactly, so widening them to
    // double adds no rounding error before the comparison with the reference.
    const std::vector<float> twelve = {7, 12, 10.5f, 9, 14, 8, 11, 10, 6.5f, 13, 12.5f, 9.5f};
    const FitCase cases[] = {
        {.name = "ABSVALUE example",
         .function = {RegretType::ABSVALUE, 10.0, 1.0, 1.0},
         .var1 = twelve,
         .answers = "2.5{Enter}4{Enter}",
         .er = 2.5,
         .vr = 4.0},
        {.name = "LOGISTIC",
         .function = {RegretType::LOGISTIC, 10.0, 2.0, 1.0},
         .var1 = twelve,
         .answers = ".3{Enter}{Enter}",
         .er = 0.3,
         .vr = kNaN},
        {.name = "ATTRIBUT",
         .function = {RegretType::ATTRIBUT, 0.0, 9.0, 11.0},
         .var1 = {8, 10, 10.5f, 12, 10},
         .answers = "{Enter}{Enter}",
         .er = 1.0,
         .vr = kNaN},
        // the table's last row, then the formula
        {.name = "n = 40",
         .function = {RegretType::QUADRATC, 10.0, 1.0, 1.0},
         .var1 = scattered(40),
         .answers = "2{Enter}{Enter}",
         .er = 2.0,
         .vr = kNaN},
        {.name = "n = 41",
         .function = {RegretType::QUADRATC, 10.0, 1.0, 1.0},
         .var1 = scattered(41),
         .answers = "2{Enter}{Enter}",
         .er = 2.0,
         .vr = kNaN},
        // no spread: the offered VR of 0 is replaced
        {.name = "constant",
         .function = {RegretType::ABSVALUE, 0.0, 1.0, 1.0},
         .var1 = std::vector<float>(12, 2.0f),
         .answers = "{Enter}2{Enter}",
         .er = 1.0,
         .vr = 2.0},
    };
    // A new rig for each case keeps the files, screens and fit results of one case out of the
    // next.
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // n ends the iterations; two keys end the P-P plot
        SessionRig rig(index_fit_keys(c.answers));
        rig.history(c.var1);
        rig.specified(c.function);
        regret_index_fit(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_EQ(rig.plot_key_waits, 2);  // the fit ends in its P-P plot

        std::vector<double> regrets = regrets_of(c.function, c.var1);
        // Only the observed mean and variance are wanted from this first call, so its ER and VR of
        // 1 are placeholders. The real reference can be made only once VR is known, and an offered
        // VR depends on these two statistics.
        ReferenceFit observed = testing::reference_fit(regrets, 1.0, 1.0);
        // an Enter at VR keeps the VR offered for the typed ER
        double vr = std::isnan(c.vr)
                        ? (c.er / observed.mean) * (c.er / observed.mean) * observed.variance
                        : c.vr;
        ReferenceFit ref = testing::reference_fit(regrets, c.er, vr);

        std::vector<std::string> lines = testing::split_lines(rig.output_written());
        // The returned index is where the next group of records starts. Passing it on to the
        // listing check and comparing the end with the line count proves that nothing extra was
        // written between or after the groups.
        std::size_t at = testing::expect_iteration_records(lines, 1, ref);
        at = testing::expect_listing_records(lines, at, ref);
        EXPECT_EQ(at, lines.size()) << "records after the listing";

        // The answers are recorded as ER then VR, one to a line, in eight columns with four
        // decimals: 2.5 and 4 give "  2.5000" and "  4.0000".
        char calcs[64];
        std::snprintf(calcs, sizeof calcs, "%8.4lf\n%8.4lf\n", c.er, vr);
        EXPECT_EQ(rig.calcs_written(), calcs);

        const RegretFit& fit = rig.session.fit;
        // The tolerance is relative here because EE varies in size with the answers, while the
        // Kolmogorov-Smirnov figures below are compared with a fixed one.
        EXPECT_NEAR(fit.equiv_expectancy, ref.ee, 1e-12 * ref.ee);
        // closer than the records show: n = 41 prints as the table's 0.21 and 0.25
        EXPECT_NEAR(fit.ks_statistic, ref.ks, 1e-12);
        EXPECT_NEAR(fit.ks_crit5, ref.crit5, 1e-12);
        EXPECT_NEAR(fit.ks_crit1, ref.crit1, 1e-12);
        EXPECT_DOUBLE_EQ(fit.index_scale, fit.equiv_expectancy / c.er);
        // Looks at the last observation's entry, which would be missed if the fill stopped one
        // short.
        EXPECT_DOUBLE_EQ(fit.exptc[c.var1.size() - 1], fit.equiv_expectancy);
        EXPECT_EQ(rig.session.regret.progress, RegretProgress::kFitted);
        EXPECT_TRUE(rig.session.regret.index_fit_done);
        ASSERT_FALSE(rig.screens.empty());
        // The final key wait comes after the plot, so the last captured screen must be the text
        // screen with the closing message.
        const std::string& last = rig.screens.back();
        EXPECT_NE(last.find("End of Regret and Equivalent Nonconformance Calculations..."),
                  std::string::npos);
        // The parameter window has to survive the switch to the plot and back, still on the window
        // stack for whatever the session does next.
        EXPECT_TRUE(rig.session.console.work_window->on_stack);
    }
}

TEST(RegretIndexFit, ShowsWhatTheRegretsGiveBeforeAsking) {
    SessionRig rig(index_fit_keys("{Enter}2{Enter}"));
    rig.history(std::vector<float>(12, 2.0f));
    rig.specified({RegretType::ABSVALUE, 0.0, 1.0, 1.0});
    regret_index_fit(rig.session);
    // Stops here if the fit gave up early, since reading the second screen would then run past the
    // end of the vector.
    ASSERT_GE(rig.screens.size(), 2u);
    // The first key wait is at the ER prompt, answered by Enter alone, so the second screen is the
    // one showing the VR prompt before its first key.
    const std::string& at_vr = rig.screens[1];
    for (const char* text :
         {"Number of Observations = 12", "Regret Type   = 3", "Rescaling Iteration Number 1",
          "Observed Average (Expected) Regret =    2.000", "Observed Variance of Regret =   0.0000",
          "Corresponding Equivalent Expectancy = 999.9999",
          "Enter Objective Variance, VR [  0.0000] : "})
        EXPECT_NE(at_vr.find(text), std::string::npos) << text;
}

// Answering yes starts another iteration with the regrets as they were; its
// VR prompt offers the VR entered last, not a recomputed one.
TEST(RegretIndexFit, LaterIterationsOfferTheLastVariance) {
    const std::vector<float> values = {7, 12, 10.5f, 9, 14, 8, 11, 10, 6.5f, 13, 12.5f, 9.5f};
    const RegretSpec function{RegretType::ABSVALUE, 10.0, 1.0, 1.0};
    // Two answers, y for another round, then 3 for ER and a bare Enter for VR. The Enter is what
    // makes the offered VR count in the result.
    SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}y3{Enter}{Enter}"));
    rig.history(values);
    rig.specified(function);
    regret_index_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_TRUE(rig.some_screen_shows("Rescaling Iteration Number 2"));
    EXPECT_TRUE(rig.some_screen_shows("Enter Objective Expected Regret, ER [   2.500] : "));
    // The observed regrets have mean 23 / 12 = 1.9167 and variance 1.7197, so an offer recomputed
    // for an ER of 3 would read about 4.2131. Seeing 4.0000 shows that the typed value was kept.
    EXPECT_TRUE(rig.some_screen_shows("Enter Objective Variance, VR [  4.0000] : "));
    // Both rounds are recorded in order, not just the last one, so a replay of this file can start
    // from the first pair.
    EXPECT_EQ(rig.calcs_written(), "  2.5000\n  4.0000\n  3.0000\n  4.0000\n");

    std::vector<double> regrets = regrets_of(function, values);
    std::vector<std::string> lines = testing::split_lines(rig.output_written());
    std::size_t at =
        testing::expect_iteration_records(lines, 1, testing::reference_fit(regrets, 2.5, 4));
    // EE for the second round is 9 / 4 = 2.25. The listing follows the last round only, so it is
    // checked against this reference and not the first.
    ReferenceFit second = testing::reference_fit(regrets, 3, 4);
    at = testing::expect_iteration_records(lines, at, second);
    testing::expect_listing_records(lines, at, second);
}

// One refused fit: the state before it, the input that provokes the refusal, and part of the
// message that must appear.
struct RefusalCase {
    const char* name;
    RegretSpec function;
    RegretProgress progress;
    std::vector<float> var1, var2;
    const char* keys;      // typed answers, then the key that ends the message
    const char* replayed;  // answers replayed from the regret calcs file, or null
    const char* message;
};

// Every way the screen declines: its message, a key, a cleared window, and
// the regret work as it was; nothing reaches the output file.
TEST(RegretIndexFit, RefusesWithItsMessageAndChangesNothing) {
    const std::vector<float> four = {7, 12, 10.5f, 9};
    // A missing function is recognised in two ways, by progress kNone or by type NONE, and each
    // has its own row. Some rows start from kFitted, which shows that a refusal does not downgrade
    // a fit made earlier.
    const RefusalCase cases[] = {
        {"no regret function",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kNone,
         four,
         {},
         "{Space}",
         nullptr,
         "You must Specify a non-Zero Regret Function"},
        {"abandoned",
         {RegretType::NONE, 10, 1, 1},
         RegretProgress::kSpecified,
         four,
         {},
         "{Space}",
         nullptr,
         "before making Regret Calculations..."},
        {"no observations",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kSpecified,
         {},
         {},
         "{Space}",
         nullptr,
         "There are no Historical Observations"},
        {"NaN observation",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kFitted,
         {7, static_cast<float>(kNaN)},
         {},
         "{Space}",
         nullptr,
         "ERROR: the Regrets of these Observations are not all finite"},
        {"infinite observation",
         {RegretType::QUADRATC, 10, 1, 1},
         RegretProgress::kSpecified,
         {7, static_cast<float>(kInf)},
         {},
         "{Space}",
         nullptr,
         "ERROR: the Regrets of these Observations are not all finite"},
        {"ER of 0",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kSpecified,
         four,
         {},
         "0{Enter}{Space}",
         nullptr,
         "ERROR: Expected Regret must be Strictly Positive..."},
        {"negative ER",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kFitted,
         four,
         {},
         "-1{Enter}{Space}",
         nullptr,
         "ERROR: Expected Regret must be Strictly Positive..."},
        {"negative VR",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kSpecified,
         four,
         {},
         "{Enter}-2{Enter}{Space}",
         nullptr,
         "ERROR: Variance of Regret must be Strictly Positive..."},
        // ER * ER beyond a double, or below its smallest value
        {"EE overflows",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kSpecified,
         four,
         {},
         "{Space}",
         "1e200\n1\n",
         "ERROR: Equivalent Expectancy ER*ER/VR is out of range:"},
        {"EE underflows",
         {RegretType::ABSVALUE, 10, 1, 1},
         RegretProgress::kSpecified,
         four,
         {},
         "{Space}",
         "1e-200\n1\n",
         "ERROR: Equivalent Expectancy ER*ER/VR is out of range:"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig(c.keys);
        rig.history(c.var1, c.var2);
        rig.specified(c.function, c.progress);
        // With both answers taken from the file, the keyboard script holds just the key that ends
        // the message. Squaring 1e200 gives infinity and squaring 1e-200 gives 0, so both rows
        // pass the sign checks on ER and VR and fail only at EE.
        if (c.replayed != nullptr) {
            rig.saved_calcs(c.replayed);
            // The file has to become the console's current input as well as being opened,
            // otherwise the prompts would wait on the keyboard and use up the {Space}.
            rig.session.console.input.file = rig.session.console.files.regret_in.get();
        }
        regret_index_fit(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        ASSERT_FALSE(rig.screens.empty());
        // The captured screen was taken while the message waited for its key; the check after it
        // reads the live screen once that key has been used, where the message must be gone.
        EXPECT_NE(rig.screens.back().find(c.message), std::string::npos) << rig.screens.back();
        EXPECT_EQ(screen_text(rig.scripted.machine).find(c.message), std::string::npos)
            << "the window is cleared";
        // Progress is compared with the case's own starting value, so a refusal may neither
        // advance it nor reset it.
        EXPECT_EQ(rig.session.regret.progress, c.progress);
        EXPECT_FALSE(rig.session.regret.index_fit_done);
        EXPECT_EQ(rig.output_written(), "");
    }
}

// NONCEXPT: the counts are the index, EE their mean; nothing is asked or
// recorded, and the listing tests the counts against that Poisson.
TEST(RegretIndexFit, DirectCountsNeedNoRescaling) {
    // The counts add up to 12 over 12 observations, so EE is 1. The expectancies add up to 14, an
    // average of about 1.167, so a fit that averaged the wrong column would be noticed.
    const std::vector<float> counts = {0, 1, 3, 0, 2, 1, 0, 1, 2, 0, 1, 1};
    const std::vector<float> expectancies = {1, 1.5f, 2, 1, 1, 0.5f, 1, 1, 2, 1, 1, 1};
    // No answers and no n are scripted, since this path asks no questions: two keys leave the plot
    // and one ends the closing message.
    SessionRig rig("{Esc}{Esc}{Space}");
    rig.history(counts, expectancies);
    rig.specified({RegretType::NONCEXPT, 0, 1, 1});
    // A leftover ER from earlier work, which the fit must overwrite with 1.0; otherwise ER * ER /
    // VR would no longer agree with the EE of 1.
    rig.session.fit.objective_er = 2.5;
    regret_index_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_TRUE(rig.some_screen_shows("Average Equivalent Expectancy =   1.0000"));
    EXPECT_FALSE(rig.some_screen_shows("Rescaling Iteration"));

    const RegretFit& fit = rig.session.fit;
    EXPECT_DOUBLE_EQ(fit.equiv_expectancy, 1.0);
    EXPECT_DOUBLE_EQ(fit.objective_er, 1.0);
    EXPECT_DOUBLE_EQ(fit.objective_vr, 1.0);
    // The counts are stored unscaled, and each observation keeps its own expectancy where a
    // rescaled fit repeats one EE.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_DOUBLE_EQ(fit.noncf[i], counts[i]);
        EXPECT_DOUBLE_EQ(fit.exptc[i], expectancies[i]);
    }
    EXPECT_EQ(rig.session.regret.progress, RegretProgress::kFitted);
    EXPECT_EQ(rig.calcs_written(), "");

    std::vector<double> widened(counts.begin(), counts.end());
    ReferenceFit ref = testing::reference_direct(widened);
    EXPECT_NEAR(fit.ks_statistic, ref.ks, 1e-12);
    std::vector<std::string> lines = testing::split_lines(rig.output_written());
    EXPECT_EQ(testing::expect_listing_records(lines, 1, ref), lines.size());
}

// NONCEXPT counts that average 0 have no Poisson to be tested against: the
// fit still completes and lists the grid arrays as they stand, here those of
// an earlier fit.
TEST(RegretIndexFit, CountsThatAverageZeroStillComplete) {
    // An EE of 0 is refused by usable_expectancy, but this path must not turn it into an error, so
    // the keys are those of a completed direct fit.
    SessionRig rig("{Esc}{Esc}{Space}");
    rig.history({0, 0, 0, 0}, {1, 2, 1, 1});
    rig.specified({RegretType::NONCEXPT, 0, 1, 1});
    RegretFit& fit = rig.session.fit;
    // Fills the grid with steps at known places. Index 150 is listed as 1.50 and index 200 as
    // 2.00, so each step can be recognised in the output.
    for (int j = 0; j < kGridPoints; ++j) {
        fit.ObsFreq[j] = j == 150 ? 1.0 : 0.0;
        fit.CumFreq[j] = j < 150 ? 0.0 : 1.0;
        fit.PoissonFit[j] = j < 200 ? 0.25 : 0.75;
    }
    // A full copy, needed because fit refers to the session's own data and will show whatever the
    // call changes.
    const RegretFit before = fit;
    regret_index_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_TRUE(rig.some_screen_shows("Average Equivalent Expectancy =   0.0000"));
    EXPECT_EQ(rig.plot_key_waits, 2) << "the P-P plot is shown";
    EXPECT_TRUE(
        rig.screens.back().find("End of Regret and Equivalent Nonconformance Calculations...") !=
        std::string::npos);
    EXPECT_EQ(rig.session.regret.progress, RegretProgress::kFitted);
    EXPECT_TRUE(rig.session.regret.index_fit_done);
    EXPECT_EQ(fit.equiv_expectancy, 0.0);
    EXPECT_EQ(fit.ObsFreq, before.ObsFreq);
    EXPECT_EQ(fit.CumFreq, before.CumFreq);
    EXPECT_EQ(fit.PoissonFit, before.PoissonFit);
    EXPECT_DOUBLE_EQ(fit.exptc[1], 2.0);
    // Besides the first and last rows, the listing shows each step in CumFreq or PoissonFit
    // together with the row just before it, hence 1.49 with 1.50 and 1.99 with 2.00. At 1.51 only
    // ObsFreq changes back to 0, and no row appears for it.
    EXPECT_EQ(rig.output_written(),
              "\nLack-of-Fit to a Poisson...\nIndex,  ObsFreq,  CumFreq, and Poisson Fit..."
              "\n 0.00   0.00000   0.00000   0.25000"
              "\n 1.49   0.00000   0.00000   0.25000"
              "\n 1.50   1.00000   1.00000   0.25000"
              "\n 1.99   0.00000   1.00000   0.25000"
              "\n 2.00   0.00000   1.00000   0.75000"
              "\n 4.00   0.00000   1.00000   0.75000\n");
}

// Only the first iteration's ER and VR come from the regret calcs file; the
// question and the closing key are the keyboard's.
TEST(RegretIndexFit, ReplaysTheFirstIterationOnly) {
    SessionRig rig(index_fit_keys("y{Enter}{Enter}"));
    rig.history({7, 12, 10.5f, 9, 14});
    rig.specified({RegretType::ABSVALUE, 10, 1, 1});
    // The two 9s are bait: if the second round also read from the file they would show up in the
    // recorded answers. The bare Enters typed there keep 2.5 and 4 instead.
    rig.saved_calcs("2.5\n4\n9\n9\n");
    Console& console = rig.session.console;
    console.input.file = console.files.regret_in.get();
    regret_index_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    // The fit itself must hand input back to the keyboard; a console still pointing at the file
    // would feed it to later prompts.
    EXPECT_TRUE(console.input.is_keyboard());
    EXPECT_EQ(rig.calcs_written(), "  2.5000\n  4.0000\n  2.5000\n  4.0000\n");
}

// A regret calcs file that ends before VR leaves the offered VR in force; the
// ER line read last is not taken again for it.
TEST(RegretIndexFit, AFileThatEndsEarlyLeavesTheOfferedVariance) {
    SessionRig rig(index_fit_keys(""));
    rig.history({7, 12, 10.5f, 9, 14});
    rig.specified({RegretType::ABSVALUE, 10, 1, 1});
    rig.saved_calcs("2.5\n");
    Console& console = rig.session.console;
    console.input.file = console.files.regret_in.get();
    regret_index_fit(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    // The regrets 3, 2, 0.5, 1 and 4 have mean 2.1 and variance 8.2 / 4 = 2.05, so the offer is
    // (2.5 / 2.1) squared * 2.05 = 2.9053. Taking the ER line a second time would have recorded
    // 2.5000 here.
    EXPECT_EQ(rig.calcs_written(), "  2.5000\n  2.9053\n");
}

}  // namespace
}  // namespace tvx
