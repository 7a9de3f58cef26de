#include "regret/regret_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "regret/regret_catalogue.h"

namespace tvx {
namespace {

struct RegretCase {
    const char* what;
    RegretSpec function;
    double x1;
    double x2;
    double expected;  // by hand from the kind's formula
};

RegretSpec spec_of(RegretType type, double target, double parm1, double parm2) {
    return RegretSpec{type, target, parm1, parm2};
}

// Tolerance: 4 units in the last place (EXPECT_DOUBLE_EQ); only the two kinds
// that go through division or exp can differ from the hand values at all.
TEST(EvaluateRegret, EveryKindMatchesItsFormula) {
    using T = RegretType;
    const std::vector<RegretCase> cases = {
        // Goal posts 2..5: the interval is closed.
        {"ATTRIBUT on lower bound", spec_of(T::ATTRIBUT, 0, 2, 5), 2.0, 0, 0.0},
        {"ATTRIBUT inside", spec_of(T::ATTRIBUT, 0, 2, 5), 3.5, 0, 0.0},
        {"ATTRIBUT on upper bound", spec_of(T::ATTRIBUT, 0, 2, 5), 5.0, 0, 0.0},
        {"ATTRIBUT just below", spec_of(T::ATTRIBUT, 0, 2, 5), 1.999, 0, 1.0},
        {"ATTRIBUT just above", spec_of(T::ATTRIBUT, 0, 2, 5), 5.001, 0, 1.0},
        // (x1 - target)^2
        {"QUADRATC above", spec_of(T::QUADRATC, 3, 1, 1), 5.0, 0, 4.0},
        {"QUADRATC below", spec_of(T::QUADRATC, 3, 1, 1), 0.5, 0, 6.25},
        {"QUADRATC on target", spec_of(T::QUADRATC, 3, 1, 1), 3.0, 0, 0.0},
        // |x1 - target|, either side
        {"ABSVALUE below", spec_of(T::ABSVALUE, 10, 1, 1), 7.0, 0, 3.0},
        {"ABSVALUE above", spec_of(T::ABSVALUE, 10, 1, 1), 12.5, 0, 2.5},
        // One-sided about 10: +1 charges the left, -1 the right, 0 nothing.
        {"ONESIDED +1 right", spec_of(T::ONESIDED, 10, 1, 1), 12.0, 0, 0.0},
        {"ONESIDED +1 left", spec_of(T::ONESIDED, 10, 1, 1), 8.0, 0, 4.0},
        {"ONESIDED -1 right", spec_of(T::ONESIDED, 10, -1, 1), 12.0, 0, 4.0},
        {"ONESIDED -1 left", spec_of(T::ONESIDED, 10, -1, 1), 8.0, 0, 0.0},
        {"ONESIDED +1 on target", spec_of(T::ONESIDED, 10, 1, 1), 10.0, 0, 0.0},
        {"ONESIDED -1 on target", spec_of(T::ONESIDED, 10, -1, 1), 10.0, 0, 0.0},
        {"ONESIDED 0 left", spec_of(T::ONESIDED, 10, 0, 1), 8.0, 0, 0.0},
        {"ONESIDED 0 right", spec_of(T::ONESIDED, 10, 0, 1), 12.0, 0, 0.0},
        {"ONESIDED only sign of 0.3", spec_of(T::ONESIDED, 10, 0.3, 1), 8.0, 0, 4.0},
        {"ONESIDED only sign of -7", spec_of(T::ONESIDED, 10, -7, 1), 12.0, 0, 4.0},
        // Demand x1, inventory x2: excess at parm1 = 2, shortage at parm2 = 5.
        {"BILINEAR excess", spec_of(T::BILINEAR, 0, 2, 5), 10.0, 13.0, 6.0},
        {"BILINEAR shortage", spec_of(T::BILINEAR, 0, 2, 5), 13.0, 10.0, 15.0},
        {"BILINEAR balanced", spec_of(T::BILINEAR, 0, 2, 5), 10.0, 10.0, 0.0},
        // (max - target)^2 + (min - target)^2
        {"ENDPOINT target 0", spec_of(T::ENDPOINT, 0, 1, 1), 3.0, -4.0, 25.0},
        {"ENDPOINT target 1", spec_of(T::ENDPOINT, 1, 1, 1), 3.0, -4.0, 29.0},
        // d / (half-width + d)
        {"LOGISTIC at +half-width", spec_of(T::LOGISTIC, 0, 2, 1), 2.0, 0, 0.5},
        {"LOGISTIC at -half-width", spec_of(T::LOGISTIC, 0, 2, 1), -2.0, 0, 0.5},
        {"LOGISTIC at 3 half-widths", spec_of(T::LOGISTIC, 0, 2, 1), 6.0, 0, 0.75},
        {"LOGISTIC off-zero target", spec_of(T::LOGISTIC, 1, 2, 1), 7.0, 0, 0.75},
        {"LOGISTIC on target", spec_of(T::LOGISTIC, 0, 2, 1), 0.0, 0, 0.0},
        // 1 - 0.5^((x1 - target) / half-width)^2; the sign of the width cancels
        {"INVTNORM at half-width", spec_of(T::INVTNORM, 0, 2, 1), 2.0, 0, 0.5},
        {"INVTNORM at 2 half-widths", spec_of(T::INVTNORM, 0, 2, 1), 4.0, 0, 0.9375},
        {"INVTNORM on target", spec_of(T::INVTNORM, 0, 2, 1), 0.0, 0, 0.0},
        {"INVTNORM negative width", spec_of(T::INVTNORM, 0, -2, 1), -4.0, 0, 0.9375},
        // |max - min|, either order
        {"RANGEMAX max first", spec_of(T::RANGEMAX, 0, 1, 1), 7.0, 3.0, 4.0},
        {"RANGEMAX min first", spec_of(T::RANGEMAX, 0, 1, 1), 3.0, 7.0, 4.0},
        // Variable 1 unchanged.
        {"NONCEXPT negative", spec_of(T::NONCEXPT, 0, 1, 1), -2.5, 9.0, -2.5},
        {"NONCEXPT fractional", spec_of(T::NONCEXPT, 0, 1, 1), 0.125, 9.0, 0.125},
        // No regret function.
        {"abandoned", RegretSpec{RegretType::NONE, 3, 1, 1}, 100.0, 5.0, 0.0},
    };
    for (const RegretCase& c : cases) {
        EXPECT_DOUBLE_EQ(evaluate_regret(c.function, c.x1, c.x2), c.expected) << c.what;
    }
}

// A half-width of 0 would divide by zero; the regret takes its limit instead.
TEST(EvaluateRegret, ZeroHalfWidthGivesTheLimits) {
    for (RegretType type : {RegretType::LOGISTIC, RegretType::INVTNORM}) {
        for (double width : {0.0, -0.0}) {
            RegretSpec function = spec_of(type, 5.0, width, 1.0);
            EXPECT_EQ(evaluate_regret(function, 5.0, 0.0), 0.0) << regret_code(type);
            EXPECT_EQ(evaluate_regret(function, 5.5, 0.0), 1.0) << regret_code(type);
            EXPECT_EQ(evaluate_regret(function, -100.0, 0.0), 1.0) << regret_code(type);
        }
    }
}

// A negative LOGISTIC half-width goes into d / (parm1 + d) as it is; only the
// zero denominator at a deviation of its size takes the limit 1.
TEST(EvaluateRegret, NegativeLogisticHalfWidthFollowsTheFormula) {
    RegretSpec function = spec_of(RegretType::LOGISTIC, 0.0, -2.0, 1.0);
    EXPECT_DOUBLE_EQ(evaluate_regret(function, 6.0, 0.0), 1.5);
    EXPECT_DOUBLE_EQ(evaluate_regret(function, -1.0, 0.0), -1.0);
    EXPECT_EQ(evaluate_regret(function, 2.0, 0.0), 1.0);
    EXPECT_EQ(evaluate_regret(function, -2.0, 0.0), 1.0);
}

// The bounded kinds stay finite for extreme widths and values, and within
// 0..1 wherever the width is not negative.
TEST(EvaluateRegret, BoundedKindsStayFiniteForExtremeInputs) {
    const double huge_float = std::numeric_limits<float>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    for (RegretType type : {RegretType::LOGISTIC, RegretType::INVTNORM}) {
        for (double width : {0.0, 1e-300, -1e-300, 2.0, -2.0, 1e300}) {
            for (double x : {0.0, 1e-310, 2.0, -2.0, huge_float, -huge_float, infinity}) {
                double regret = evaluate_regret(spec_of(type, 0.0, width, 1.0), x, 0.0);
                bool bounded = width < 0.0 && type == RegretType::LOGISTIC
                                   ? std::isfinite(regret)
                                   : std::isfinite(regret) && regret >= 0.0 && regret <= 1.0;
                EXPECT_TRUE(bounded) << "type " << regret_code(type) << " width " << width << " x "
                                     << x << " gives " << regret;
            }
        }
    }
}

// The stored singles are widened, not re-read as decimals: 0.1f is not 0.1.
TEST(FillRegrets, UsesTheWidenedStoredValuesInOrder) {
    ProcessHistory history;
    history.values_per_obs = 2;
    history.obs_count = 3;
    history.var1[0] = 0.1f;
    history.var1[1] = 13.0f;
    history.var1[2] = 10.0f;
    history.var2[0] = 0.0f;
    history.var2[1] = 10.0f;
    history.var2[2] = 13.0f;
    history.var1[3] = 99.0f;  // beyond the count: untouched

    std::array<double, MAX_OBSERVATIONS> regret{};
    regret[3] = -7.0;
    RegretSpec bilinear = spec_of(RegretType::BILINEAR, 0.0, 2.0, 5.0);
    ASSERT_EQ(fill_regrets(bilinear, history, regret), 3);
    EXPECT_DOUBLE_EQ(regret[0], static_cast<double>(0.1f) * 5.0);
    EXPECT_NE(regret[0], 0.5);
    EXPECT_EQ(regret[1], 15.0);
    EXPECT_EQ(regret[2], 6.0);
    EXPECT_EQ(regret[3], -7.0);
}

TEST(FillRegrets, KeepsAnOutOfRangeCountWithinTheArray) {
    ProcessHistory history;
    history.var1.fill(2.0f);
    std::array<double, MAX_OBSERVATIONS> regret{};
    RegretSpec quadratic = spec_of(RegretType::QUADRATC, 0.0, 1.0, 1.0);

    history.obs_count = MAX_OBSERVATIONS + 300;
    EXPECT_EQ(fill_regrets(quadratic, history, regret), MAX_OBSERVATIONS);
    EXPECT_EQ(regret[MAX_OBSERVATIONS - 1], 4.0);

    regret.fill(0.0);
    history.obs_count = -3;
    EXPECT_EQ(fill_regrets(quadratic, history, regret), 0);
    EXPECT_EQ(regret[0], 0.0);
}

}  // namespace
}  // namespace tvx
