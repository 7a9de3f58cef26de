// An independent reckoning of the composite Poisson fit: composites added up
// in plain loops, each index placed in its cell as trunc(noncf / exptc x
// 100), and the Poisson test of regret_fit_reference.h with the composite
// expectancy; then the output file's records checked against it.
#pragma once

#include <string>
#include <vector>

#include "regret_fit_reference.h"

namespace tvx::testing {

struct ReferenceComposite {
    int per_composite = 0;
    int count = 0;   // M
    double cee = 0;  // the composite expectancy
    ReferenceFit test;
};

inline void reference_composite_test(ReferenceComposite& ref, const std::vector<double>& noncf,
                                     const std::vector<double>& exptc) {
    ref.count = static_cast<int>(noncf.size());
    ref.test.ee = ref.cee;
    std::vector<double> cells;
    for (std::size_t j = 0; j < noncf.size(); ++j)
        cells.push_back(std::trunc(noncf[j] / exptc[j] * 100.0));
    reference_test_cells(ref.test, cells, ref.count);
    if (ref.test.verdict.rfind("Distribution", 0) == 0)
        ref.test.verdict =
            "Cpmposite distribution is not significantly different from the fitted Poisson.";
}

// Kinds above NONCEXPT: the regrets of the index fit with its EE and ER.
inline ReferenceComposite reference_composite(const std::vector<double>& regrets, int k, double ee,
                                              double er) {
    ReferenceComposite ref;
    ref.per_composite = k;
    ref.cee = k * ee;
    std::vector<double> noncf, exptc;
    for (std::size_t start = 0; start + k <= regrets.size() && noncf.size() < 401; start += k) {
        double sum = 0.0;
        for (int i = 0; i < k; ++i)
            sum += regrets[start + i];
        noncf.push_back(sum * (ee / er));
        exptc.push_back(ref.cee);
    }
    reference_composite_test(ref, noncf, exptc);
    return ref;
}

// NONCEXPT: counts and their expectancies, groups that expect nothing left out.
inline ReferenceComposite reference_direct_composite(const std::vector<float>& counts,
                                                     const std::vector<float>& expectancies,
                                                     int k) {
    ReferenceComposite ref;
    ref.per_composite = k;
    std::vector<double> noncf, exptc;
    for (std::size_t start = 0; start + k <= counts.size(); start += k) {
        double count = 0.0, expected = 0.0;
        for (int i = 0; i < k; ++i) {
            count += counts[start + i];
            expected += expectancies[start + i];
        }
        if (expected == 0.0) continue;
        noncf.push_back(count);
        exptc.push_back(expected);
    }
    double sum = 0.0;
    for (double e : exptc)
        sum += e;
    ref.cee = sum / static_cast<double>(exptc.size());
    reference_composite_test(ref, noncf, exptc);
    return ref;
}

// The composite fit's records from lines[at]; returns the line after them.
inline std::size_t expect_composite_records(const std::vector<std::string>& lines, std::size_t at,
                                            const ReferenceComposite& ref) {
    const ReferenceFit& test = ref.test;
    if (lines.size() < at + 8) {
        ADD_FAILURE() << "the composite records are missing";
        return lines.size();
    }
    EXPECT_EQ(lines[at], "Composite Poisson Lack-of-Fit...");
    EXPECT_EQ(lines[at + 1],
              "Number of Regrets per Composite  = " + std::to_string(ref.per_composite));
    EXPECT_EQ(lines[at + 2], "Number of Composite Observations = " + std::to_string(ref.count));
    expect_record(lines[at + 3], "Composite Equivalent Expectancy = %8.4lf", {ref.cee});
    expect_record(lines[at + 4], "Kolmogorov-Smirnov Statistic = %9.5lf", {test.ks});
    expect_record(lines[at + 5], "5%% Critical Value = %5.2lf; 1%% Critical Value = %5.2lf",
                  {test.crit5, test.crit1});
    EXPECT_EQ(lines[at + 6], test.verdict);
    EXPECT_EQ(lines[at + 7], "Index,  ObsFreq,  CumFreq, and Composite Fit...");
    return expect_grid_rows(lines, at + 8, test.rows);
}

}  // namespace tvx::testing
