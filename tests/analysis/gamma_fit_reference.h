// An independent reckoning of the gamma Q-Q fit in plain loops, straight
// from its formulas: the regression through the origin on the m smallest
// order statistics and the stopping rules. The quantiles are the program's
// gamma_quantile, which its own tests hold to golden values worked out
// with bc and to Boost.Math's exact quantiles.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/gamma_quantiles.h"

namespace tvx::testing {

struct ReferenceIteration {
    double slope, ee, r2;
};

struct ReferenceGammaFit {
    std::vector<ReferenceIteration> iterations;  // as recorded, a rejected one too
    double final_slope = 0.0;
    double ee = 0.0;                // the fitted EE
    std::vector<double> observed;   // the ascending index at the fitted EE
    std::vector<double> quantiles;  // their gamma quantiles
};

// key_after: the iteration after which a key is found pressed (0: none).
inline ReferenceGammaFit reference_gamma_fit(std::vector<double> regrets, double er, double vr,
                                             int m, int key_after = 0) {
    std::sort(regrets.begin(), regrets.end());
    const int n = static_cast<int>(regrets.size());
    ReferenceGammaFit ref;
    auto evaluate = [&](double ee, ReferenceIteration& it) {
        double sxx = 0, sxy = 0, syy = 0;
        ref.observed.assign(n, 0.0);
        ref.quantiles.assign(n, 0.0);
        for (int k = 0; k < n; ++k) {
            ref.observed[k] = regrets[k] * (ee / er);
            ref.quantiles[k] = gamma_quantile((k + 0.5) / n, ee);
            if (k >= m) continue;
            sxx += ref.observed[k] * ref.observed[k];
            sxy += ref.observed[k] * ref.quantiles[k];
            syy += ref.quantiles[k] * ref.quantiles[k];
        }
        it.ee = ee;
        it.slope = syy > 0 ? sxy / syy : sxy;
        it.r2 = sxy * sxy;
        if (sxx > 0) it.r2 /= sxx;
        if (syy > 0) it.r2 /= syy;
    };
    double ee = er * er / vr, previous_ee = ee, previous_r2 = 0.0;
    for (int number = 1;; ++number) {
        ReferenceIteration it{};
        evaluate(ee, it);
        ref.iterations.push_back(it);
        ref.final_slope = it.slope;
        if (previous_r2 > it.r2) {
            ee = previous_ee;
            evaluate(ee, it);
            break;
        }
        if (it.slope >= 0.99 && it.slope <= 1.01) break;
        if (number == key_after || number == 100) break;
        double next = (it.slope + 2.0) / 3.0 * ee;
        if (!(next > 0.0) || !std::isfinite(next)) break;
        previous_ee = ee;
        previous_r2 = it.r2;
        ee = next;
    }
    ref.ee = ee;
    return ref;
}

}  // namespace tvx::testing
