/*
 * Accumulates the observed shares, then lays the Poisson curve over the same grid and tracks the
 * largest gap in the same pass. Each term is derived from the one before, so the counts must enter
 * in order.
 */
#include "stats/poisson_cumulative.h"

#include <cmath>

namespace tvx {
namespace {

// Whether the jump point of Poisson count `count`, the truncation of
// count / ee * 100, has been reached by grid point j.
bool jump_point_reached(int count, double ee, int j) {
    GridCell jump = grid_cell_at(static_cast<double>(count) / ee * 100.0);
    // A jump point beyond the grid is not reached at any j, which ends the adding of terms.
    return jump.place == GridPlace::kInGrid && jump.cell <= j;
}

}  // namespace

PoissonBuild build_cumulative_arrays(const GridArray& obs_freq, double ee, GridArray& cum_freq,
                                     GridArray& poisson_fit) {
    PoissonBuild result;
    cum_freq[0] = obs_freq[0];
    for (int j = 1; j < kGridPoints; ++j) {
        auto at = static_cast<std::size_t>(j);
        cum_freq[at] = cum_freq[at - 1] + obs_freq[at];
    }
    if (!std::isfinite(ee) || !(ee > 0.0)) {
        poisson_fit.fill(0.0);
        result.refused = true;
        return result;
    }

    double term = std::exp(-ee);
    int k = 0;
    poisson_fit[0] = term;
    double ks = std::fabs(cum_freq[0] - poisson_fit[0]);
    for (int j = 1; j < kGridPoints; ++j) {
        auto at = static_cast<std::size_t>(j);
        double increment = 0.0;
        // For ee = 2 the counts 1, 2 and 3 enter at points 50, 100 and 150.
        if (jump_point_reached(k + 1, ee, j)) {
            k = k + 1;
            // P(k) = P(k - 1) * ee / k avoids computing a factorial.
            term = term * ee / k;
            increment = term;
        }
        poisson_fit[at] = poisson_fit[at - 1] + increment;
        if (poisson_fit[at] > 1.0) {
            poisson_fit[at] = 1.0;
            // Later increments become 0, while k and so terms_added may still rise.
            term = 0.0;
            result.clamped = true;
        }
        double distance = std::fabs(cum_freq[at] - poisson_fit[at]);
        if (!(distance < ks)) ks = distance;
    }
    result.ks_statistic = ks;
    result.terms_added = k;
    return result;
}

}  // namespace tvx
