// Mean and variance of a run of doubles, as every fit computes them.
#pragma once

#include <span>

namespace tvx {

// Arithmetic mean, summed in order; values[0] for one value, 0.0 for none.
double sample_mean(std::span<const double> values);

// Sum of squared deviations from `mean` divided by n - 1; 0.0 for n of 1 or less.
double sample_variance(std::span<const double> values, double mean);

}  // namespace tvx
