/*
 * Checks the 5% and 1% critical values for a sample size, and the verdict reached by comparing a
 * statistic with such a pair. The verdict test brings its own pair, so a wrong table entry cannot
 * disturb it.
 */
#include "stats/ks_critical_values.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

// Up to 40 the table; from 41 the formula. Formula values by hand with bc:
// 1.36 / sqrt(41 + sqrt(4.1)) = 0.207338163648614, 1.63 / ... = 0.248500887314148;
// for 1200, 0.039081840180971 and 0.046840734922781.
TEST(KsCriticalValues, TableUpToFortyThenFormula) {
    struct Case {
        int n;
        double crit5;
        double crit1;
    };
    // 40 and 41 sit on either side of the change from table to formula. Sizes of zero and below
    // give 1.0 at both levels.
    const Case cases[] = {
        {0, 1.0, 1.0},
        {1, 0.975, 0.995},
        {2, 0.842, 0.929},
        {20, 0.294, 0.352},
        {40, 0.210, 0.252},
        {41, 0.207338163648614, 0.248500887314148},
        {1200, 0.039081840180971, 0.046840734922781},
        {-1, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        KsCriticalValues values = ks_critical_values(c.n);
        EXPECT_NEAR(values.crit5, c.crit5, 1e-14) << c.n;
        EXPECT_NEAR(values.crit1, c.crit1, 1e-14) << c.n;
    }
}

TEST(LackOfFitVerdict, ReachingACriticalValueCounts) {
    const KsCriticalValues critical = {0.210, 0.252};
    struct Case {
        double ks;
        LackOfFitVerdict verdict;
    };
    // Both limits are inclusive: 0.2099 is not significant but 0.210 is, and 0.252 already counts
    // as highly significant.
    const Case cases[] = {
        {0.0, LackOfFitVerdict::kNotSignificant},
        {0.2099, LackOfFitVerdict::kNotSignificant},
        {0.210, LackOfFitVerdict::kSignificant5},
        {0.2519, LackOfFitVerdict::kSignificant5},
        {0.252, LackOfFitVerdict::kHighlySignificant1},
        {1.0, LackOfFitVerdict::kHighlySignificant1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lack_of_fit_verdict(c.ks, critical), c.verdict) << c.ks;
    }
}

}  // namespace
}  // namespace tvx
