/*
 * Turns observations into regrets: evaluate_regret picks the formula from the type in the
 * RegretSpec, and fill_regrets applies it to the stored observations one after another. parm1 and
 * parm2 serve as bounds, slopes, a direction or a half-width depending on the type, so the spec
 * must have been filled in for the type it carries. Nothing is kept between calls.
 */
#include "regret/regret_evaluation.h"

#include <cmath>

#include "regret/regret_catalogue.h"

namespace tvx {
namespace {

double square(double value) {
    return value * value;
}

// The half-width is the deviation at which the regret reaches one half: with target 10 and
// half-width 2, x1 = 12 gives 2/4 = 0.5 and x1 = 16 gives 6/8 = 0.75.
double logistic_regret(double x1, double target, double half_width) {
    double deviation = std::fabs(x1 - target);
    double denominator = half_width + deviation;
    // The curve's limits stand in where the quotient has no value: 0 on the
    // target and 1 elsewhere, for a half-width of 0, for a negative half-width
    // at a deviation of its own size, and for an infinite deviation.
    if (denominator == 0.0) return deviation == 0.0 ? 0.0 : 1.0;
    if (std::isinf(deviation)) return 1.0;
    return deviation / denominator;
}

double inverted_normal_regret(double x1, double target, double half_width) {
    double deviation = x1 - target;
    if (half_width == 0.0) return deviation == 0.0 ? 0.0 : 1.0;
    double ratio = deviation / half_width;
    return 1.0 - std::exp(std::log(0.5) * square(ratio));
}

}  // namespace

double evaluate_regret(const RegretSpec& function, double x1, double x2) {
    const RegretKind* kind = find_regret_kind(function.type);
    if (kind == nullptr) return 0.0;
    switch (kind->type) {
        case RegretType::ATTRIBUT:
            return (x1 < function.parm1 || x1 > function.parm2) ? 1.0 : 0.0;
        case RegretType::QUADRATC:
            return square(x1 - function.target);
        case RegretType::ABSVALUE:
            return std::fabs(x1 - function.target);
        case RegretType::ONESIDED:
            if ((x1 < function.target && function.parm1 > 0.0) ||
                (x1 > function.target && function.parm1 < 0.0))
                return square(x1 - function.target);
            return 0.0;
        case RegretType::BILINEAR:
            if (x1 < x2) return (x2 - x1) * function.parm1;
            if (x1 > x2) return (x1 - x2) * function.parm2;
            return 0.0;
        case RegretType::ENDPOINT:
            return square(x1 - function.target) + square(x2 - function.target);
        case RegretType::LOGISTIC:
            return logistic_regret(x1, function.target, function.parm1);
        case RegretType::INVTNORM:
            return inverted_normal_regret(x1, function.target, function.parm1);
        case RegretType::RANGEMAX:
            return std::fabs(x1 - x2);
        case RegretType::NONCEXPT:
            return x1;
        case RegretType::NONE:
            break;
    }
    return 0.0;
}

int fill_regrets(const RegretSpec& function, const ProcessHistory& history,
                 std::array<double, MAX_OBSERVATIONS>& regret) {
    // Entries of regret from count onwards keep what they held, so a caller must stop at the
    // returned count.
    int count = history.count();
    for (int i = 0; i < count; ++i) {
        double x1 = history.var1[static_cast<std::size_t>(i)];
        double x2 = history.var2[static_cast<std::size_t>(i)];
        regret[static_cast<std::size_t>(i)] = evaluate_regret(function, x1, x2);
    }
    return count;
}

}  // namespace tvx
