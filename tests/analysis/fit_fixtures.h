// Histories and keys that the screen tests of the regret fits share.
#pragma once

#include <string>
#include <vector>

#include "regret/regret_evaluation.h"

namespace tvx::testing {

// Twelve values around 10.
inline const std::vector<float> kTwelve = {7, 12, 10.5f, 9, 14, 8, 11, 10, 6.5f, 13, 12.5f, 9.5f};

// n values around 10 in steps of 0.5, in a scrambled order.
inline std::vector<float> scattered(int n) {
    std::vector<float> values;
    for (int i = 0; i < n; ++i)
        values.push_back(10.0f + static_cast<float>((i * 7) % 11 - 5) * 0.5f);
    return values;
}

// The regrets the fits compute, for the reference reckonings.
inline std::vector<double> regrets_of(const RegretSpec& function, const std::vector<float>& var1,
                                      const std::vector<float>& var2 = {}) {
    std::vector<double> regrets;
    for (std::size_t i = 0; i < var1.size(); ++i)
        regrets.push_back(evaluate_regret(function, var1[i], var2.empty() ? 0.0f : var2[i]));
    return regrets;
}

// The keys of a regret index fit: the answers for ER and VR (none for
// NONCEXPT), no further iteration, the P-P plot's two keys and the last key.
inline std::string index_fit_keys(const std::string& er_vr) {
    return er_vr + "n{Esc}{Esc}{Space}";
}

}  // namespace tvx::testing
