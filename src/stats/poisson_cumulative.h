// The observed and Poisson cumulative curves on the lack-of-fit grid, and the
// Kolmogorov-Smirnov distance between them.
#pragma once

#include "stats/lack_of_fit_grid.h"

namespace tvx {

struct PoissonBuild {
    bool refused = false;       // EE not a positive finite number
    double ks_statistic = 0.0;  // largest |cum_freq[j] - poisson_fit[j]|
    int terms_added = 0;        // Poisson terms entered, at most one per grid step
    bool clamped = false;       // the running sum passed 1.0 and was held there
};

// Builds cum_freq as the running sum of obs_freq and poisson_fit as the
// Poisson(ee) CDF at each grid point, one term per step: count k enters at the
// first grid point j at or after the truncation of k / ee * 100. A sum above
// 1.0 is held at 1.0 from then on. On refusal cum_freq is still built,
// poisson_fit is all 0 and the statistic is 0.
PoissonBuild build_cumulative_arrays(const GridArray& obs_freq, double ee, GridArray& cum_freq,
                                     GridArray& poisson_fit);

}  // namespace tvx
