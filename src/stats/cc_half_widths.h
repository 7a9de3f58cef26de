// The 95% confidence band of the CC curve: a half-width at every grid
// point of the central part of the curve.
#pragma once

#include "model/regret_fit.h"

namespace tvx {

// The half-width where the curve stands at cum, from n observations:
// 2.91 x sqrt(cum x (1 - cum) / n) for cum within 0.05..0.95 (the bounds
// included), else 0, which means no limits there.
double cc_half_width_at(double cum, int n);

// Rebuilds CumFreq as the running sum of ObsFreq and fills the half-widths,
// which take the PoissonFit storage.
void build_cc_half_widths(RegretFit& fit, int n);

}  // namespace tvx
