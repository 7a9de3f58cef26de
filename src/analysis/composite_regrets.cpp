/*
 * Adds up runs of consecutive observations and tests the index of the sums against a Poisson
 * curve. Forming fills the composites and their mean expectancy, binning turns their ratios into
 * frequencies, and the test accumulates those frequencies and compares them with the curve. The
 * calls must come in this order, since each reads what the one before left in CompositeFit. The
 * test also writes to the RegretFit, replacing its curve and test results.
 */
#include "analysis/composite_regrets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "model/array_index.h"

namespace tvx {
namespace {

struct GroupSums {
    double noncf = 0.0;  // regrets, or counts
    double exptc = 0.0;  // expectancies (counts only)
};

}  // namespace

int clamp_group_size(int per_composite) {
    return std::clamp(per_composite, kFewestPerComposite, kMostPerComposite);
}

CompositeForming form_composites(CompositeFit& composite, const RegretFit& fit,
                                 const ProcessHistory& history, RegretType type, int per_composite,
                                 int n) {
    CompositeForming forming;
    composite.comp_count = 0;
    const bool regrets = regret_code(type) > 0;
    const double expectancy = per_composite * fit.equiv_expectancy;
    GroupSums sums;
    int in_group = 0;
    // The limit counts groups formed, including those left out, so comp_count can't pass it and
    // the array writes below stay in range.
    for (int i = 0; i < n && forming.formed < kMaxComposites; ++i) {
        if (regrets) {
            sums.noncf += fit.regret[index_cast(i)];
        } else {
            sums.noncf += static_cast<double>(history.var1[index_cast(i)]);
            sums.exptc += static_cast<double>(history.var2[index_cast(i)]);
        }
        // With n = 10 and K = 4, groups end at the fourth and eighth observations; the last two
        // never complete one.
        if (++in_group < per_composite) continue;
        ++forming.formed;
        in_group = 0;
        if (!regrets && sums.exptc == 0.0) {
            ++forming.without_expectancy;
        } else {
            // comp_count moves only for kept groups, so the arrays have no gaps where a group was
            // left out.
            auto j = index_cast(composite.comp_count++);
            composite.comp_noncf[j] = regrets ? sums.noncf * fit.index_scale : sums.noncf;
            composite.comp_exptc[j] = regrets ? expectancy : sums.exptc;
        }
        sums = GroupSums{};
    }
    composite.comp_expectancy =
        regrets ? expectancy
                : sample_mean(std::span<const double>(composite.comp_exptc.data(),
                                                      index_cast(composite.comp_count)));
    return forming;
}

BinningResult bin_composites(CompositeFit& composite) {
    std::array<double, kMaxComposites> index{};
    for (int j = 0; j < composite.comp_count; ++j) {
        double exptc = composite.comp_exptc[index_cast(j)];
        // no index without an expectancy: such a value falls in no cell
        index[index_cast(j)] = exptc != 0.0 ? composite.comp_noncf[index_cast(j)] / exptc
                                            : std::numeric_limits<double>::quiet_NaN();
    }
    // (100.0 x index) / 1.0 is index x 100.0 exactly
    return bin_values(std::span<const double>(index.data(), index_cast(composite.comp_count)), 1.0,
                      composite.CompObsFreq);
}

CompositeTest test_composites_against_poisson(CompositeFit& composite, RegretFit& fit) {
    CompositeTest test;
    test.build = build_cumulative_arrays(composite.CompObsFreq, composite.comp_expectancy,
                                         composite.CompCumFreq, fit.composite_poisson_cdf());
    // The sample size is the number of composites kept, not the number of observations or of
    // groups formed.
    test.critical = ks_critical_values(composite.comp_count);
    test.verdict = lack_of_fit_verdict(test.build.ks_statistic, test.critical);
    fit.ks_statistic = test.build.ks_statistic;
    fit.ks_crit5 = test.critical.crit5;
    fit.ks_crit1 = test.critical.crit1;
    return test;
}

}  // namespace tvx
