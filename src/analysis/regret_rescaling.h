// The arithmetic of the regret index fit: what the regrets show, the
// variance first offered, the equivalent expectancy, the rescaling of the
// regrets into the index and the Poisson test of that index.
#pragma once

#include <span>

#include "model/process_history.h"
#include "model/regret_fit.h"
#include "stats/ks_critical_values.h"

namespace tvx {

// Shown as the observed expectancy when the regrets do not vary.
inline constexpr double kNoObservedExpectancy = 999.9999;

struct ObservedRegret {
    double mean = 0.0;
    double variance = 0.0;
    double expectancy = kNoObservedExpectancy;  // mean^2 / variance when variance > 0

    // Whether all three can be shown and scaled by (a NaN or an infinity in
    // the data, or an overflow, makes them useless).
    bool finite() const;
};

// Mean, variance and mean^2 / variance of the regrets.
ObservedRegret observe_regrets(std::span<const double> regrets);

// The VR offered in the first iteration for objective ER: the one that keeps
// the observed spread, (ER / mean)^2 * variance, or 1.0 without a positive mean.
double first_offered_vr(double er, const ObservedRegret& observed);

// EE = ER * ER / VR.
double equivalent_expectancy(double er, double vr);

// Whether an expectancy can scale a fit: positive and finite.
bool usable_expectancy(double ee);

// Sets index_scale = EE / ER and, for the first n observations, exptc = EE
// and noncf = regret * index_scale; EE is the fit's equiv_expectancy.
void rescale_regrets(RegretFit& fit, int n);

// NONCEXPT: the history's two values are the nonconformances and the
// expectancy themselves; EE is the mean of the nonconformances (the regrets
// of this kind). ER and VR go back to 1.0.
void take_direct_counts(RegretFit& fit, const ProcessHistory& history, int n);

// Tests noncf[0..n-1] against the Poisson with mean EE: bins, builds the
// cumulative arrays and the statistic, and sets the critical values for n.
LackOfFitVerdict test_index_against_poisson(RegretFit& fit, int n);

}  // namespace tvx
