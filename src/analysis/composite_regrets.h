// The arithmetic of the composite Poisson fit: composites of K consecutive
// observations, their index on the lack-of-fit grid and its Poisson test
// with the composite expectancy.
#pragma once

#include "analysis/lack_of_fit.h"
#include "model/composite_fit.h"
#include "model/process_history.h"
#include "model/regret_state.h"

namespace tvx {

inline constexpr int kFewestPerComposite = 2;
inline constexpr int kMostPerComposite = 10;

// A group size held within 2..10.
int clamp_group_size(int per_composite);

struct CompositeForming {
    int formed = 0;              // complete groups of K, at most 401
    int without_expectancy = 0;  // NONCEXPT groups whose expected counts add up to 0, left out
};

// Forms composites of per_composite consecutive observations of the first n,
// in entry order, until 401 are complete; a last incomplete group is unused.
// Kinds above NONCEXPT add the regrets: comp_noncf = sum x index_scale
// against comp_exptc = CEE = K x EE. Otherwise the counts (var1) and their
// expectancies (var2) are added, and CEE is the mean of comp_exptc. A group
// whose expectancies add up to 0 has no index and is left out of the test.
CompositeForming form_composites(CompositeFit& composite, const RegretFit& fit,
                                 const ProcessHistory& history, RegretType type, int per_composite,
                                 int n);

// Bins each composite's index, comp_noncf / comp_exptc, into CompObsFreq:
// cell = trunc(index x 100.0), weight 1 / M.
BinningResult bin_composites(CompositeFit& composite);

struct CompositeTest {
    PoissonBuild build;
    KsCriticalValues critical;
    LackOfFitVerdict verdict;
};

// CompCumFreq and the fit's PoissonFit with mean CEE, the statistic and the
// critical values for M composites; the fit's test results become these.
CompositeTest test_composites_against_poisson(CompositeFit& composite, RegretFit& fit);

}  // namespace tvx
