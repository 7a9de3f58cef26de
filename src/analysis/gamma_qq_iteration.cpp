/*
 * Fits the gamma expectancy EE by repetition. fit_gamma_qq starts from equivalent_expectancy, has
 * evaluate_qq rescale the regrets and regress them on gamma quantiles, reports the pass through
 * record, then either stops or derives the next EE from the slope. The two share the RegretFit:
 * every evaluation overwrites its scale, ordered index and quantiles, so these belong to the EE
 * evaluated last.
 */
#include "analysis/gamma_qq_iteration.h"

#include "analysis/regret_rescaling.h"
#include "model/array_index.h"
#include "stats/gamma_quantiles.h"

namespace tvx {
namespace {

constexpr double kSlopeLow = 0.99;
constexpr double kSlopeHigh = 1.01;

}  // namespace

// Fills all n entries, but only those with k below m enter the sums. n must be positive and regret
// ascending, or the sums miss the smallest values.
QqRegression evaluate_qq(RegretFit& fit, int n, int m, double ee) {
    QqRegression sums;
    fit.index_scale = ee / fit.objective_er;
    for (int k = 0; k < n; ++k) {
        double observed = fit.regret[index_cast(k)] * fit.index_scale;
        // The half step keeps the probability strictly between 0 and 1: with n = 10 it runs from
        // 0.05 to 0.95.
        double quantile = gamma_quantile((k + 0.5) / n, ee);
        fit.gamma_ordered_index()[index_cast(k)] = observed;
        fit.gamma_quantile()[index_cast(k)] = quantile;
        if (k < m) {
            sums.sxx += observed * observed;
            sums.sxy += observed * quantile;
            sums.syy += quantile * quantile;
        }
    }
    sums.r2 = sums.sxy * sums.sxy;
    sums.slope = sums.sxy;
    if (sums.sxx > 0.0) sums.r2 = sums.r2 / sums.sxx;
    if (sums.syy > 0.0) {
        sums.slope = sums.sxy / sums.syy;
        sums.r2 = sums.r2 / sums.syy;
    }
    return sums;
}

GammaFitResult fit_gamma_qq(RegretFit& fit, int n, int m,
                            const std::function<void(const GammaIteration&)>& record,
                            const std::function<bool()>& key_pressed) {
    GammaFitResult result;
    double ee = equivalent_expectancy(fit.objective_er, fit.objective_vr);
    double previous_ee = ee;
    double previous_r2 = 0.0;
    for (;;) {
        QqRegression regression = evaluate_qq(fit, n, m, ee);
        ++result.iterations;
        result.final_slope = regression.slope;
        record({result.iterations, regression.slope, ee, regression.r2});
        // Cannot hold on the first pass, where previous_r2 is 0 and r2 is a square over positive
        // sums. The second evaluation is needed because the arrays still hold the rejected EE's
        // values; final_slope keeps the rejected slope.
        if (previous_r2 > regression.r2) {
            ee = previous_ee;
            evaluate_qq(fit, n, m, ee);
            result.stop = GammaStop::kCorrelationFell;
            break;
        }
        if (regression.slope >= kSlopeLow && regression.slope <= kSlopeHigh) {
            result.stop = GammaStop::kSlopeNearOne;
            break;
        }
        if (key_pressed()) {
            result.stop = GammaStop::kKeyPressed;
            break;
        }
        if (result.iterations >= kMostGammaIterations) {
            result.stop = GammaStop::kIterationLimit;
            break;
        }
        // A slope of -2 or less (negative regrets) or an overflow would leave
        // no gamma shape to go on with.
        double next_ee = (regression.slope + 2.0) / 3.0 * ee;
        // Tested before ee is replaced, so on this stop ee still matches the arrays. With slope
        // 1.3 and EE 4 the next EE is 3.3 / 3 x 4 = 4.4.
        if (!usable_expectancy(next_ee)) {
            result.stop = GammaStop::kExpectancyUnusable;
            break;
        }
        previous_ee = ee;
        previous_r2 = regression.r2;
        ee = next_ee;
    }
    fit.equiv_expectancy = ee;
    return result;
}

}  // namespace tvx
