/*
 * Turns regrets into the index that the Poisson test reads. The caller stores the EE from
 * equivalent_expectancy, once usable_expectancy accepts it, in the fit before rescale_regrets
 * spreads it over the arrays. take_direct_counts fills the same arrays straight from the history,
 * and test_index_against_poisson comes last on either path.
 */
#include "analysis/regret_rescaling.h"

#include <cmath>

#include "analysis/lack_of_fit.h"
#include "model/array_index.h"

namespace tvx {
bool ObservedRegret::finite() const {
    return std::isfinite(mean) && std::isfinite(variance) && std::isfinite(expectancy);
}

ObservedRegret observe_regrets(std::span<const double> regrets) {
    ObservedRegret observed;
    observed.mean = sample_mean(regrets);
    observed.variance = sample_variance(regrets, observed.mean);
    // Regrets that do not vary, and a NaN variance too, fail this test and keep the placeholder
    // expectancy.
    if (observed.variance > 0.0)
        observed.expectancy = observed.mean * observed.mean / observed.variance;
    return observed;
}

double first_offered_vr(double er, const ObservedRegret& observed) {
    if (!(observed.mean > 0.0)) return 1.0;
    double ratio = er / observed.mean;
    // With mean 2, variance 3 and ER 4 the ratio is 2 and the offer 12, so ER * ER / VR stays at
    // the observed 4/3.
    return ratio * ratio * observed.variance;
}

double equivalent_expectancy(double er, double vr) {
    return er * er / vr;
}

bool usable_expectancy(double ee) {
    return std::isfinite(ee) && ee > 0.0;
}

void rescale_regrets(RegretFit& fit, int n) {
    // With ER 2 and EE 4 the scale is 2, and a regret of 3 becomes 6.
    fit.index_scale = fit.equiv_expectancy / fit.objective_er;
    for (int i = 0; i < n; ++i) {
        fit.exptc[index_cast(i)] = fit.equiv_expectancy;
        fit.noncf[index_cast(i)] = fit.regret[index_cast(i)] * fit.index_scale;
    }
}

void take_direct_counts(RegretFit& fit, const ProcessHistory& history, int n) {
    fit.objective_er = 1.0;
    fit.objective_vr = 1.0;
    for (int i = 0; i < n; ++i) {
        fit.noncf[index_cast(i)] = history.var1[index_cast(i)];
        fit.exptc[index_cast(i)] = history.var2[index_cast(i)];
    }
    fit.equiv_expectancy = sample_mean(std::span<const double>(fit.regret.data(), index_cast(n)));
}

LackOfFitVerdict test_index_against_poisson(RegretFit& fit, int n) {
    bin_values(std::span<const double>(fit.noncf.data(), index_cast(n)), fit.equiv_expectancy,
               fit.ObsFreq);
    PoissonBuild build =
        build_cumulative_arrays(fit.ObsFreq, fit.equiv_expectancy, fit.CumFreq, fit.PoissonFit);
    fit.ks_statistic = build.ks_statistic;
    KsCriticalValues critical = ks_critical_values(n);
    fit.ks_crit5 = critical.crit5;
    fit.ks_crit1 = critical.crit1;
    return lack_of_fit_verdict(fit.ks_statistic, critical);
}

}  // namespace tvx
