#include "analysis/gamma_qq_iteration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

#include "gamma_fit_reference.h"
#include "stats/gamma_quantiles.h"
#include "stats/sort_pairs.h"

namespace tvx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NormalQuantile, SixDigitApproximationAndItsEdges) {
    EXPECT_NEAR(normal_quantile(0.975), 1.96039, 5e-6);
    EXPECT_NEAR(normal_quantile(0.025), -1.96039, 5e-6);
    for (double p : {0.0, -0.25, 0.5, 1.0, 1.5, kNaN, kInf})
        EXPECT_EQ(normal_quantile(p), 0.0) << p;
    // within the approximation's stated error of Boost.Math's exact quantile
    boost::math::normal_distribution<double> normal;
    for (double p : {1e-6, 0.001, 0.01, 0.1, 0.3, 0.49, 0.51, 0.7, 0.9, 0.999})
        EXPECT_NEAR(normal_quantile(p), boost::math::quantile(normal, p), 4.5e-4) << p;
    // the approximation itself, worked out with bc -l at 40 digits from the
    // published coefficients of Abramowitz and Stegun 26.2.23
    const std::pair<double, double> golden[] = {
        {0.975, 1.96039491692534005736}, {0.9, 1.28172875650270912179},
        {0.7, 0.52400187038267984479},   {0.3, -0.52400187038267984479},
        {0.01, -2.32678533255896605356}, {1e-6, -4.75325845785261989588},
    };
    for (auto [p, z] : golden)
        EXPECT_NEAR(normal_quantile(p), z, 1e-14) << p;
}

TEST(GammaQuantile, WilsonHilfertyWithSixDigitCoefficients) {
    // 0.888889 cubed, not (8/9)^3 = 0.70233196...
    EXPECT_NEAR(gamma_quantile(0.5, 1.0), 0.888889 * 0.888889 * 0.888889, 1e-15);
    EXPECT_NEAR(gamma_quantile(0.5, 1.0), 0.70233, 5e-6);
    // below 0 for a small shape and a low probability: held at 0
    EXPECT_EQ(gamma_quantile(0.025, 0.5), 0.0);
    for (double ee : {0.0, -1.0, kNaN, kInf, 5e-324})
        EXPECT_EQ(gamma_quantile(0.3, ee), 0.0) << ee;
    // close to Boost.Math's gamma quantile where the approximation is good
    for (double p : {0.05, 0.5, 0.95}) {
        double exact = boost::math::quantile(boost::math::gamma_distribution<double>(5.0), p);
        EXPECT_NEAR(gamma_quantile(p, 5.0), exact, 3e-3 * exact) << p;
    }
    // the Wilson-Hilferty cube with 0.111111 and 0.333333 over the normal
    // quantile above, worked out with bc -l at 40 digits
    struct Golden {
        double p, ee, quantile;
    };
    const Golden golden[] = {
        {.p = 0.05, .ee = 5.0, .quantile = 1.96533368463790752595},
        {.p = 0.95, .ee = 5.0, .quantile = 9.14708276236289163698},
        {.p = 0.3, .ee = 2.5, .quantile = 1.50884063672577023969},
        {.p = 0.9, .ee = 0.8, .quantile = 1.91964284432192175084},
        {.p = 0.975, .ee = 40.0, .quantile = 53.3190287216753268299},
    };
    for (const Golden& g : golden)
        EXPECT_NEAR(gamma_quantile(g.p, g.ee), g.quantile, 1e-13 * g.quantile)
            << g.p << " " << g.ee;
}

TEST(SortPairs, AscendingKeysCarryTheirPartners) {
    struct Case {
        const char* name;
        std::vector<double> keys;
    };
    std::mt19937 random(10);
    std::uniform_int_distribution<int> tenths(0, 40);  // with many repeats
    std::vector<double> many;
    for (int i = 0; i < 1200; ++i)
        many.push_back(tenths(random) * 0.1);
    const Case cases[] = {
        {"none", {}},
        {"one", {3.0}},
        {"two descending", {2.0, 1.0}},
        {"already sorted", {1, 2, 3, 4, 5}},
        {"all equal", std::vector<double>(7, 2.5)},
        {"negatives", {0.5, -3.0, 2.0, -0.25, 0.0}},
        {"1200 with repeats", many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> keys = c.keys;
        // each partner is the key's place before the sort
        std::vector<double> carried(keys.size());
        std::iota(carried.begin(), carried.end(), 0.0);
        sort_pairs(keys, carried);
        std::vector<double> expected = c.keys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(keys[i], c.keys[static_cast<std::size_t>(carried[i])]) << i;
    }
}

struct StopCase {
    const char* name;
    std::vector<double> regrets;
    double er, vr;
    int m;
    int key_after;  // the iteration after which a key is waiting (0: none)
    GammaStop stop;
    int iterations;
};

std::vector<double> quantiles_times(double factor, int n) {
    std::vector<double> values;
    for (int k = 0; k < n; ++k)
        values.push_back(factor * gamma_quantile((k + 0.5) / n, 1.0));
    return values;
}

// Every way the iteration stops, each iteration against the reference.
TEST(FitGammaQq, StopsAndRecordsMatchAnIndependentReckoning) {
    const std::vector<double> absvalue = {3, 2, 0.5, 1, 4, 2, 1, 0, 3.5, 3, 2.5, 0.5};
    std::vector<double> spread;
    for (int k = 0; k < 20; ++k)
        spread.push_back((k % 7) * (k % 3) + k * 0.1);
    const StopCase cases[] = {
        // the observed values are the quantiles at EE 1: slope 1 at once
        {.name = "slope 1 at once",
         .regrets = quantiles_times(1.0, 12),
         .er = 1,
         .vr = 1,
         .m = 12,
         .key_after = 0,
         .stop = GammaStop::kSlopeNearOne,
         .iterations = 1},
        // r2 falls at the second iteration: its step is taken back
        {.name = "correlation falls",
         .regrets = absvalue,
         .er = 2.5,
         .vr = 4,
         .m = 12,
         .key_after = 0,
         .stop = GammaStop::kCorrelationFell,
         .iterations = 2},
        {.name = "few order statistics",
         .regrets = absvalue,
         .er = 2.5,
         .vr = 4,
         .m = 3,
         .key_after = 0,
         .stop = GammaStop::kCorrelationFell,
         .iterations = 4},
        // EE falls step by step until the slope comes within 0.99..1.01
        {.name = "slope comes near 1",
         .regrets = spread,
         .er = 2,
         .vr = 1,
         .m = 10,
         .key_after = 0,
         .stop = GammaStop::kSlopeNearOne,
         .iterations = 26},
        {.name = "key pressed",
         .regrets = absvalue,
         .er = 1,
         .vr = 1,
         .m = 12,
         .key_after = 3,
         .stop = GammaStop::kKeyPressed,
         .iterations = 3},
        // twice the quantiles: the slope stays near 2 and EE grows to the limit
        {.name = "100 iterations",
         .regrets = std::vector<double>(12, 2.0),
         .er = 1,
         .vr = 1,
         .m = 12,
         .key_after = 0,
         .stop = GammaStop::kIterationLimit,
         .iterations = 100},
        // no regret at all: slope 0, EE shrinks by a third each time
        {.name = "all zero",
         .regrets = std::vector<double>(12, 0.0),
         .er = 1,
         .vr = 1,
         .m = 12,
         .key_after = 0,
         .stop = GammaStop::kIterationLimit,
         .iterations = 100},
        // negative regrets: a slope below -2 leaves no shape to go on with
        {.name = "slope below -2",
         .regrets = quantiles_times(-10.0, 12),
         .er = 1,
         .vr = 1,
         .m = 12,
         .key_after = 0,
         .stop = GammaStop::kExpectancyUnusable,
         .iterations = 1},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.regrets.size());
        RegretFit fit;
        std::vector<double> sorted = c.regrets;
        std::sort(sorted.begin(), sorted.end());
        std::copy(sorted.begin(), sorted.end(), fit.regret.begin());
        fit.objective_er = c.er;
        fit.objective_vr = c.vr;
        std::vector<GammaIteration> recorded;
        int polls = 0;
        GammaFitResult result = fit_gamma_qq(
            fit, n, c.m, [&](const GammaIteration& it) { recorded.push_back(it); },
            [&] { return ++polls == c.key_after; });
        EXPECT_EQ(result.stop, c.stop);
        EXPECT_EQ(result.iterations, c.iterations);

        testing::ReferenceGammaFit ref =
            testing::reference_gamma_fit(c.regrets, c.er, c.vr, c.m, c.key_after);
        ASSERT_EQ(recorded.size(), ref.iterations.size());
        auto near = [](double a, double b) {
            EXPECT_NEAR(a, b, 1e-12 * std::max(1.0, std::fabs(b)));
        };
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            SCOPED_TRACE("iteration " + std::to_string(i + 1));
            EXPECT_EQ(recorded[i].number, static_cast<int>(i + 1));
            near(recorded[i].slope, ref.iterations[i].slope);
            near(recorded[i].ee, ref.iterations[i].ee);
            near(recorded[i].r2, ref.iterations[i].r2);
        }
        near(result.final_slope, ref.final_slope);
        near(fit.equiv_expectancy, ref.ee);
        EXPECT_DOUBLE_EQ(fit.index_scale, fit.equiv_expectancy / c.er);
        EXPECT_GT(fit.equiv_expectancy, 0.0);
        for (int k = 0; k < n; ++k) {
            near(fit.noncf[k], ref.observed[k]);
            near(fit.exptc[k], ref.quantiles[k]);
        }
    }
}

}  // namespace
}  // namespace tvx
