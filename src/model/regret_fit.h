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

    // The CC confidence limits keep their half-widths in the PoissonFit
    // storage, until an analysis that needs PoissonFit builds it again.
    std::array<double, kGridPoints>& cc_half_width() { return PoissonFit; }
    const std::array<double, kGridPoints>& cc_half_width() const { return PoissonFit; }
};

}  // namespace tvx
