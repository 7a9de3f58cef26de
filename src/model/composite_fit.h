// The composites of the composite Poisson fit: sums of K consecutive regrets
// (or, for NONCEXPT, of K counts and their expectancies), their index on the
// lack-of-fit grid and its cumulative curve.
#pragma once

#include <array>

#include "model/regret_fit.h"

namespace tvx {

// At most this many composites are formed; the observations after them are unused.
inline constexpr int kMaxComposites = 401;

struct CompositeFit {
    int comp_count = 0;  // M, the composites formed and tested
    std::array<double, kMaxComposites> comp_noncf{};
    std::array<double, kMaxComposites> comp_exptc{};
    double comp_expectancy = 0.0;  // CEE: K x EE, or the mean of comp_exptc for NONCEXPT
    std::array<double, kGridPoints> CompObsFreq{};
    std::array<double, kGridPoints> CompCumFreq{};
};

}  // namespace tvx
