// Results of the regret index fit that every later analysis reads, and the
// 401-point lack-of-fit grid.
#pragma once

#include <array>

#include "model/process_history.h"

namespace tvx {

inline constexpr int kGridPoints = 401;

struct RegretFit {
    std::array<double, MAX_OBSERVATIONS> regret{};
    std::array<double, MAX_OBSERVATIONS> noncf{};
    std::array<double, MAX_OBSERVATIONS> exptc{};
    double objective_er = 1.0;
    double objective_vr = 1.0;
    double equiv_expectancy = 1.0;  // EE
    double index_scale = 1.0;       // EE / ER
    double observed_mean_regret = 0.0;
    double observed_var_regret = 0.0;
    double observed_expectancy = 999.9999;  // mean^2 / variance, 999.9999 when variance <= 0
    std::array<double, kGridPoints> ObsFreq{};
    std::array<double, kGridPoints> CumFreq{};
    std::array<double, kGridPoints> PoissonFit{};
    double ks_statistic = 0.0;
    double ks_crit5 = 0.0;
    double ks_crit1 = 0.0;

    // The analyses hand some of these arrays on to one another: each use
    // below has its own name over the storage it shares, and what the files
    // record depends on which of them was the last to write it.
    using GridArray = std::array<double, kGridPoints>;
    using ObservationArray = std::array<double, MAX_OBSERVATIONS>;

    // PoissonFit holds the Poisson CDF of the index fit (built again by the
    // capability screens), or one of these until the next analysis that
    // needs the Poisson builds it again:
    // the composite fit's Poisson CDF of the composite expectancy;
    GridArray& composite_poisson_cdf() { return PoissonFit; }
    const GridArray& composite_poisson_cdf() const { return PoissonFit; }
    // the 95% half-widths of the CC confidence limits;
    GridArray& cc_half_width() { return PoissonFit; }
    const GridArray& cc_half_width() const { return PoissonFit; }
    // the gamma CDF that the CC plot draws in place of the Poisson.
    GridArray& cc_gamma_cdf() { return PoissonFit; }

    // noncf and exptc hold each observation's index numerator and its
    // expectancy in entry order; the gamma Q-Q fit borrows them for the
    // ascending indexes and their gamma quantiles, and puts the entry-order
    // values back when it is done.
    ObservationArray& gamma_ordered_index() { return noncf; }
    const ObservationArray& gamma_ordered_index() const { return noncf; }
    ObservationArray& gamma_quantile() { return exptc; }
    const ObservationArray& gamma_quantile() const { return exptc; }
};

}  // namespace tvx
