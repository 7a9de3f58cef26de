#include "analysis/composite_regrets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tvx {
namespace {

TEST(CompositeGroupSize, HeldWithinTwoToTen) {
    const int cases[][2] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {7, 7}, {10, 10}, {11, 10}, {999, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(clamp_group_size(c[0]), c[1]) << c[0];
}

// A fit as the regret index fit leaves it: the regrets, EE and EE / ER.
struct Fixture {
    RegretFit fit;
    ProcessHistory history;
    CompositeFit composite;

    Fixture(const std::vector<double>& regrets, double ee, double er) {
        for (std::size_t i = 0; i < regrets.size(); ++i)
            fit.regret[i] = regrets[i];
        fit.equiv_expectancy = ee;
        fit.objective_er = er;
        fit.index_scale = ee / er;
        history.obs_count = static_cast<int>(regrets.size());
    }
    // NONCEXPT: counts and expectancies in the history.
    Fixture(const std::vector<float>& counts, const std::vector<float>& expectancies)
        : Fixture(std::vector<double>(counts.begin(), counts.end()), 1.0, 1.0) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            history.var1[i] = counts[i];
            history.var2[i] = expectancies[i];
        }
    }

    CompositeForming form(RegretType type, int per_composite) {
        return form_composites(composite, fit, history, type, per_composite, history.obs_count);
    }
};

// The cells of the grid that hold composites, with their share.
std::vector<std::pair<int, double>> occupied(const GridArray& freq) {
    std::vector<std::pair<int, double>> cells;
    for (int j = 0; j < kGridPoints; ++j)
        if (freq[j] != 0.0) cells.emplace_back(j, freq[j]);
    return cells;
}

TEST(FormComposites, RegretsOfKConsecutiveObservationsLeftoversUnused) {
    // ten regrets 1..10, K = 4: observations 1-4 and 5-8; 9 and 10 unused
    std::vector<double> regrets;
    for (int i = 1; i <= 10; ++i)
        regrets.push_back(i);
    Fixture f(regrets, 1.5, 2.0);
    CompositeForming forming = f.form(RegretType::QUADRATC, 4);
    EXPECT_EQ(forming.formed, 2);
    EXPECT_EQ(forming.without_expectancy, 0);
    ASSERT_EQ(f.composite.comp_count, 2);
    EXPECT_DOUBLE_EQ(f.composite.comp_noncf[0], 10.0 * 0.75);
    EXPECT_DOUBLE_EQ(f.composite.comp_noncf[1], 26.0 * 0.75);
    EXPECT_DOUBLE_EQ(f.composite.comp_exptc[1], 6.0);
    EXPECT_DOUBLE_EQ(f.composite.comp_expectancy, 6.0);  // K x EE
}

TEST(FormComposites, IndexIsTheCompositeMeanRegretOverER) {
    // regrets 0.5, 1.5, 1, 1 with ER = 1 and K = 2: two composites of index 1.00
    Fixture f({0.5, 1.5, 1.0, 1.0}, 0.8, 1.0);
    f.form(RegretType::ABSVALUE, 2);
    ASSERT_EQ(f.composite.comp_count, 2);
    BinningResult binned = bin_composites(f.composite);
    EXPECT_EQ(binned.counted, 2);
    EXPECT_EQ(occupied(f.composite.CompObsFreq), (std::vector<std::pair<int, double>>{{100, 1.0}}));
}

TEST(FormComposites, DirectCountsAddCountsAndExpectancies) {
    // (3, 1.5) and (1, 0.5): noncf 4 against exptc 2, index 2.00 in cell 200
    Fixture f(std::vector<float>{3, 1, 2}, std::vector<float>{1.5f, 0.5f, 9});
    f.form(RegretType::NONCEXPT, 2);
    ASSERT_EQ(f.composite.comp_count, 1);
    EXPECT_EQ(f.composite.comp_noncf[0], 4.0);
    EXPECT_EQ(f.composite.comp_exptc[0], 2.0);
    EXPECT_EQ(f.composite.comp_expectancy, 2.0);  // the mean of comp_exptc
    bin_composites(f.composite);
    EXPECT_EQ(occupied(f.composite.CompObsFreq), (std::vector<std::pair<int, double>>{{200, 1.0}}));
}

TEST(FormComposites, GroupsWithoutExpectancyAreLeftOut) {
    // the first pair expects nothing: it has no index and leaves the test
    Fixture f(std::vector<float>{1, 0, 2, 1, 3, 1}, std::vector<float>{0, 0, 1, 1, 1, 2});
    CompositeForming forming = f.form(RegretType::NONCEXPT, 2);
    EXPECT_EQ(forming.formed, 3);
    EXPECT_EQ(forming.without_expectancy, 1);
    ASSERT_EQ(f.composite.comp_count, 2);
    EXPECT_EQ(f.composite.comp_noncf[0], 3.0);
    EXPECT_EQ(f.composite.comp_exptc[1], 3.0);
    EXPECT_EQ(f.composite.comp_expectancy, 2.5);
    bin_composites(f.composite);
    // 3 / 2 and 4 / 3, half each
    EXPECT_EQ(occupied(f.composite.CompObsFreq),
              (std::vector<std::pair<int, double>>{{133, 0.5}, {150, 0.5}}));
}

TEST(FormComposites, GroupingStopsAt401Composites) {
    Fixture f(std::vector<double>(1000, 1.0), 1.0, 1.0);
    CompositeForming forming = f.form(RegretType::ABSVALUE, 2);
    EXPECT_EQ(forming.formed, 401);
    EXPECT_EQ(f.composite.comp_count, 401);
    bin_composites(f.composite);
    EXPECT_NEAR(f.composite.CompObsFreq[100], 1.0, 1e-12);  // 401 shares of 1 / 401
}

TEST(FormComposites, FewerObservationsThanKFormNone) {
    Fixture f({1.0, 2.0, 3.0}, 1.0, 1.0);
    CompositeForming forming = f.form(RegretType::ABSVALUE, 4);
    EXPECT_EQ(forming.formed, 0);
    EXPECT_EQ(f.composite.comp_count, 0);
}

// Negative regrets (from negative parameters) give an index below the grid:
// counted in cell 0, as the regret index fit counts such values.
TEST(BinComposites, IndexBelowTheGridCountsInCellZero) {
    Fixture f({-1.0, -2.0, 1.0, 1.0}, 1.0, 1.0);
    f.form(RegretType::BILINEAR, 2);
    BinningResult binned = bin_composites(f.composite);
    EXPECT_EQ(binned.below_grid, 1);
    EXPECT_EQ(occupied(f.composite.CompObsFreq),
              (std::vector<std::pair<int, double>>{{0, 0.5}, {100, 0.5}}));
}

// Two composites of index 1.00 against the Poisson of mean 2: count 1 enters
// at 0.50 and count 2 at 1.00, so the distance is largest just before 1.00,
// where the fit is 3 e^-2 and the composites' curve still 0.
TEST(TestComposites, AgainstThePoissonOfTheCompositeExpectancy) {
    Fixture f({1.0, 1.0, 1.0, 1.0}, 1.0, 1.0);
    f.form(RegretType::ABSVALUE, 2);
    bin_composites(f.composite);
    f.fit.PoissonFit.fill(0.5);  // the index fit's curve is replaced
    CompositeTest test = test_composites_against_poisson(f.composite, f.fit);
    EXPECT_DOUBLE_EQ(f.fit.PoissonFit[0], std::exp(-2.0));
    EXPECT_DOUBLE_EQ(f.fit.PoissonFit[99], 3.0 * std::exp(-2.0));
    EXPECT_EQ(f.composite.CompCumFreq[99], 0.0);
    EXPECT_EQ(f.composite.CompCumFreq[100], 1.0);
    EXPECT_DOUBLE_EQ(test.build.ks_statistic, 3.0 * std::exp(-2.0));
    EXPECT_EQ(f.fit.ks_statistic, test.build.ks_statistic);
    EXPECT_EQ(f.fit.ks_crit5, 0.842);  // the table's row for 2 composites
    EXPECT_EQ(f.fit.ks_crit1, 0.929);
    EXPECT_EQ(test.verdict, LackOfFitVerdict::kNotSignificant);
}

}  // namespace
}  // namespace tvx
