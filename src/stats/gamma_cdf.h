// The gamma distribution function of the capability plot's fitted curve:
// Boost.Math's regularized lower incomplete gamma function, made safe for
// every argument the plot can hand it.
#pragma once

namespace tvx {

// P(shape, x), within 0..1 for every argument: 0 for a shape that is not a
// positive finite number or for x <= 0 (a NaN x included), 1 for an infinite
// x. Where Boost's own evaluation gives up (shapes of about 1e10 and more,
// at x close to the shape), the Wilson-Hilferty normal approximation stands
// in for it: at such shapes it is good to better than 1e-8.
double gamma_cdf(double shape, double x);

// The gamma curve at grid point i of the capability plot: the distribution
// of a gamma variable of shape ee and mean 1 at the index i x 0.01, that is
// P(ee, ee x i x 0.01).
double gamma_fit_at(double ee, int i);

}  // namespace tvx
