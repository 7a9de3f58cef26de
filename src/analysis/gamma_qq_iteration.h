// The iteration of the gamma Q-Q fit: EE moved a third of the way towards
// EE x slope, where slope is the least-squares slope through the origin of
// the smallest order statistics of the regret index on their gamma
// quantiles, until the slope is about 1 or the correlation falls.
#pragma once

#include <functional>

#include "model/regret_fit.h"

namespace tvx {

inline constexpr int kMostGammaIterations = 100;

// The regression of one iteration over the m smallest order statistics.
struct QqRegression {
    double sxx = 0.0;    // sum of noncf^2
    double sxy = 0.0;    // sum of noncf x quantile
    double syy = 0.0;    // sum of quantile^2
    double slope = 0.0;  // sxy / syy (sxy when syy is 0)
    double r2 = 0.0;     // sxy^2 / sxx / syy, each division only by a positive sum
};

// With regret[0..n-1] ascending and EE = ee: sets index_scale = ee / ER,
// noncf[k] = regret[k] x index_scale and exptc[k] = the gamma quantile of
// (k + 0.5) / n for every k, and sums the regression over k below m.
QqRegression evaluate_qq(RegretFit& fit, int n, int m, double ee);

// What each iteration records.
struct GammaIteration {
    int number;
    double slope;
    double ee;  // the EE this iteration used
    double r2;
};

enum class GammaStop {
    kSlopeNearOne,     // within 0.99..1.01
    kCorrelationFell,  // the last step is taken back
    kKeyPressed,
    kIterationLimit,      // 100 iterations
    kExpectancyUnusable,  // the next EE would not be a positive finite number
};

struct GammaFitResult {
    int iterations = 0;
    double final_slope = 0.0;  // of the last iteration evaluated, a rejected one too
    GammaStop stop = GammaStop::kIterationLimit;
};

// Runs the iteration from EE = ER x ER / VR (which must be a positive finite
// number, as must ER) and leaves the fitted EE, index_scale, noncf and the
// quantiles in exptc in fit. record sees every iteration evaluated; the
// fit polls key_pressed after each one that it does not stop by itself.
GammaFitResult fit_gamma_qq(RegretFit& fit, int n, int m,
                            const std::function<void(const GammaIteration&)>& record,
                            const std::function<bool()>& key_pressed);

}  // namespace tvx
