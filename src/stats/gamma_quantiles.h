// The quantiles of the gamma Q-Q fit: rational approximations with the
// coefficients as published to six digits, not exact values.
#pragma once

namespace tvx {

// The standard normal quantile of p (Abramowitz and Stegun 26.2.23, error
// below 4.5e-4); 0 for p of 0 or less, exactly 0.5, or 1 or more, and for a NaN.
double normal_quantile(double p);

// The quantile of p of the gamma distribution with shape ee and scale 1
// (Wilson-Hilferty: ee x g^3, g = 1 - 0.111111 / ee + z x 0.333333 / sqrt(ee));
// a negative result is 0, and so is the quantile of a shape that is not a
// positive finite number.
double gamma_quantile(double p, double ee);

}  // namespace tvx
