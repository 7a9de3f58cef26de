#include "stats/poisson_cumulative.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/poisson.hpp>
#include <cmath>
#include <limits>
#include <vector>

namespace tvx {
namespace {

// Poisson(mean) probability of at most `count`, from Boost.Math's Poisson
// distribution: a route independent of the build's running product.
double poisson_cdf(double mean, int count) {
    return boost::math::cdf(boost::math::poisson_distribution<double>(mean), count);
}

// Agreement of the two routes: within 1e-12, relative for the tiny
// probabilities of a large mean.
void expect_close(double actual, double expected, const char* what, int j) {
    double tolerance = 1e-12 * std::max(expected, 1e-300);
    if (expected > 1e-3) tolerance = 1e-12;
    EXPECT_NEAR(actual, expected, tolerance) << what << " at grid point " << j;
}

GridArray cell_frequencies(const std::vector<double>& values, double ee) {
    GridArray freq{};
    bin_values(values, ee, freq);
    return freq;
}

// EE = 1 with every value 1: all in cell 100; Poisson terms enter at 100, 200,
// 300 and 400 (rounded values 0.36788, 0.73576, 0.91970, 0.98101, 0.99634).
TEST(BuildCumulativeArrays, UnitExpectancyWithEveryValueOne) {
    GridArray freq = cell_frequencies(std::vector<double>(8, 1.0), 1.0);
    GridArray cum{}, fit{};
    PoissonBuild build = build_cumulative_arrays(freq, 1.0, cum, fit);
    ASSERT_FALSE(build.refused);
    for (int j = 0; j < kGridPoints; ++j) {
        EXPECT_EQ(cum[j], j < 100 ? 0.0 : 1.0) << j;
        expect_close(fit[j], poisson_cdf(1.0, j / 100), "PoissonFit", j);
    }
    EXPECT_NEAR(fit[99], 0.36788, 5e-6);
    EXPECT_NEAR(fit[100], 0.73576, 5e-6);
    EXPECT_NEAR(fit[200], 0.91970, 5e-6);
    EXPECT_NEAR(fit[300], 0.98101, 5e-6);
    EXPECT_NEAR(fit[400], 0.99634, 5e-6);
    EXPECT_EQ(build.terms_added, 4);
    // The widest gap is below cell 100, where the data have nothing yet.
    EXPECT_EQ(build.ks_statistic, std::exp(-1.0));
}

// For EE up to 100 the count reached by grid point j is the largest K whose
// jump point, the truncation of K / EE * 100, is at most j.
TEST(BuildCumulativeArrays, MatchesThePoissonCdfAtEachJumpPoint) {
    for (double ee : {0.05, 0.37, 2.5, 10.0, 37.0, 99.5}) {
        GridArray cum{}, fit{};
        build_cumulative_arrays(GridArray{}, ee, cum, fit);
        for (int j = 0; j < kGridPoints; ++j) {
            int reached = 0;
            while (std::trunc((reached + 1) / ee * 100.0) <= j)
                ++reached;
            double expected = std::min(poisson_cdf(ee, reached), 1.0);
            SCOPED_TRACE(ee);
            expect_close(fit[j], expected, "PoissonFit", j);
        }
    }
}

// 23 / 10 * 100 is 229.99999999999997, so count 23 enters at grid point 229;
// computed as 100 * 23 / 10 it would wait for 230.
TEST(BuildCumulativeArrays, JumpPointIsCountOverExpectancyTimesHundred) {
    GridArray cum{}, fit{};
    build_cumulative_arrays(GridArray{}, 10.0, cum, fit);
    expect_close(fit[228], poisson_cdf(10.0, 22), "count 22", 228);
    expect_close(fit[229], poisson_cdf(10.0, 23), "count 23", 229);
}

// EE = 150: by hand the jump points of counts 1, 2, 3 and 4 are 0, 1, 2 and
// 2 (0.67, 1.33, 2.0, 2.67 truncated), but one term enters per step, so
// count j enters at grid point j and the curve lags the jump points.
TEST(BuildCumulativeArrays, LargeExpectancyAddsOneTermPerStep) {
    GridArray cum{}, fit{};
    PoissonBuild build = build_cumulative_arrays(GridArray{}, 150.0, cum, fit);
    for (int j = 0; j < kGridPoints; ++j) {
        expect_close(fit[j], std::min(poisson_cdf(150.0, j), 1.0), "PoissonFit", j);
    }
    EXPECT_EQ(build.terms_added, 400);
}

// With EE = 19.743 the running sum rounds to 1.0000000000000002 at one step
// (found by search); it is held at exactly 1.0 from there to the end.
TEST(BuildCumulativeArrays, ClampsAtOneAndStaysThere) {
    GridArray cum{}, fit{};
    PoissonBuild build = build_cumulative_arrays(GridArray{}, 19.743, cum, fit);
    EXPECT_TRUE(build.clamped);
    int first_one = 0;
    while (first_one < kGridPoints && fit[first_one] != 1.0)
        ++first_one;
    ASSERT_LT(first_one, kLastGridPoint);
    EXPECT_LT(fit[first_one - 1], 1.0);
    for (int j = first_one; j < kGridPoints; ++j)
        EXPECT_EQ(fit[j], 1.0) << j;

    for (int step = 1; step <= 4000; ++step) {
        double ee = step * 0.01;
        build_cumulative_arrays(GridArray{}, ee, cum, fit);
        for (int j = 1; j < kGridPoints; ++j) {
            ASSERT_LE(fit[j], 1.0) << ee;
            ASSERT_GE(fit[j], fit[j - 1]) << ee;
        }
    }
}

// With every value beyond 4.01 * EE the data curve stays 0, so the statistic
// is the highest the Poisson curve reaches.
TEST(BuildCumulativeArrays, ValuesBeyondTheGridLeaveTheDataCurveAtZero) {
    GridArray freq = cell_frequencies({4.01, 7.0, 1e9}, 1.0);
    GridArray cum{}, fit{};
    PoissonBuild build = build_cumulative_arrays(freq, 1.0, cum, fit);
    EXPECT_EQ(cum, GridArray{});
    EXPECT_EQ(build.ks_statistic, fit[400]);
}

// The statistic is the widest gap over all 401 points, wherever it falls.
TEST(BuildCumulativeArrays, StatisticIsTheWidestGap) {
    GridArray freq = cell_frequencies({0.0, 0.0, 0.0, 3.5}, 1.0);
    GridArray cum{}, fit{};
    PoissonBuild build = build_cumulative_arrays(freq, 1.0, cum, fit);
    double widest = 0.0;
    for (int j = 0; j < kGridPoints; ++j)
        widest = std::max(widest, std::fabs(cum[j] - fit[j]));
    EXPECT_EQ(build.ks_statistic, widest);
    // By hand: 0.75 - exp(-1) over cells 0..99.
    EXPECT_DOUBLE_EQ(build.ks_statistic, 0.75 - std::exp(-1.0));
}

TEST(BuildCumulativeArrays, ExtremeExpectancies) {
    GridArray cum{}, fit{};
    // exp(-1e6) is 0 and stays 0 however many terms enter.
    PoissonBuild huge = build_cumulative_arrays(GridArray{}, 1e6, cum, fit);
    EXPECT_FALSE(huge.refused);
    EXPECT_EQ(fit, GridArray{});
    // A jump point of 1e302 is never reached: no term enters.
    PoissonBuild tiny = build_cumulative_arrays(GridArray{}, 1e-300, cum, fit);
    EXPECT_EQ(tiny.terms_added, 0);
    EXPECT_EQ(fit[400], 1.0);
}

TEST(BuildCumulativeArrays, RefusesABadExpectancyButKeepsTheDataCurve) {
    GridArray freq = cell_frequencies({1.0, 2.0}, 1.0);
    for (double ee : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
        GridArray cum{}, fit;
        fit.fill(0.5);
        PoissonBuild build = build_cumulative_arrays(freq, ee, cum, fit);
        EXPECT_TRUE(build.refused) << ee;
        EXPECT_EQ(fit, GridArray{}) << ee;
        EXPECT_EQ(build.ks_statistic, 0.0);
        EXPECT_EQ(cum[150], 0.5);
        EXPECT_EQ(cum[400], 1.0);
    }
}

}  // namespace
}  // namespace tvx
