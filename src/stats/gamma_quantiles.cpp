/*
 * Reaches the gamma quantile through the normal one: p becomes z, and the cube of an expression
 * linear in z is scaled by the shape.
 */
#include "stats/gamma_quantiles.h"

#include <cmath>

namespace tvx {
namespace {

// Abramowitz and Stegun 26.2.23.
constexpr double kC0 = 2.515517, kC1 = 0.802853, kC2 = 0.010328;
constexpr double kD1 = 1.432788, kD2 = 0.189269, kD3 = 0.001308;
// 1/9 and 1/3 of the Wilson-Hilferty cube, as six-digit decimals.
constexpr double kNinth = 0.111111;
constexpr double kThird = 0.333333;

}  // namespace

double normal_quantile(double p) {
    if (!(p > 0.0 && p < 1.0) || p == 0.5) return 0.0;
    // Folds the upper half onto the lower: p = 0.975 is worked as q = 0.025 and returned with a
    // plus sign, about 1.96.
    double q = p <= 0.5 ? p : 1.0 - p;
    double t = std::sqrt(-2.0 * std::log(q));
    double z =
        t - (kC0 + kC1 * t + kC2 * (t * t)) / (1.0 + kD1 * t + kD2 * (t * t) + kD3 * (t * t * t));
    return p < 0.5 ? -z : z;
}

double gamma_quantile(double p, double ee) {
    if (!std::isfinite(ee) || !(ee > 0.0)) return 0.0;
    // A p outside 0..1 gives z = 0, the same as 0.5: for ee = 1 the result is 0.888889 cubed,
    // about 0.702.
    double g = 1.0 - kNinth / ee + normal_quantile(p) * kThird / std::sqrt(ee);
    double quantile = ee * (g * g * g);
    return quantile < 0.0 ? 0.0 : quantile;
}

}  // namespace tvx
