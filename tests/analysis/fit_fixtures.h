// Histories and keys that the screen tests of the regret fits share.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/regret_state.h"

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

// The regret of one observation written out from each kind's definition,
// for the reference reckonings (the program's evaluate_regret has tests of
// its own, edges included).
inline double reference_regret(const RegretSpec& f, double x1, double x2) {
    auto square = [](double v) { return v * v; };
    switch (f.type) {
        case RegretType::NONCEXPT:
            return x1;
        case RegretType::ATTRIBUT:
            return x1 < f.parm1 || x1 > f.parm2 ? 1.0 : 0.0;
        case RegretType::QUADRATC:
            return square(x1 - f.target);
        case RegretType::ABSVALUE:
            return std::fabs(x1 - f.target);
        case RegretType::ONESIDED:
            return (f.parm1 > 0.0 ? x1 < f.target : x1 > f.target) ? square(x1 - f.target) : 0.0;
        case RegretType::BILINEAR:
            return x1 < x2 ? (x2 - x1) * f.parm1 : (x1 - x2) * f.parm2;
        case RegretType::ENDPOINT:
            return square(x1 - f.target) + square(x2 - f.target);
        case RegretType::LOGISTIC:
            return std::fabs(x1 - f.target) / (f.parm1 + std::fabs(x1 - f.target));
        case RegretType::INVTNORM:
            return 1.0 - std::pow(0.5, square((x1 - f.target) / f.parm1));
        case RegretType::RANGEMAX:
            return std::fabs(x1 - x2);
        default:
            ADD_FAILURE() << "no reference regret for this kind";
            return 0.0;
    }
}

// The regrets the fits should compute, for the reference reckonings.
inline std::vector<double> regrets_of(const RegretSpec& function, const std::vector<float>& var1,
                                      const std::vector<float>& var2 = {}) {
    std::vector<double> regrets;
    for (std::size_t i = 0; i < var1.size(); ++i)
        regrets.push_back(reference_regret(function, var1[i], var2.empty() ? 0.0f : var2[i]));
    return regrets;
}

// The keys of a regret index fit: the answers for ER and VR (none for
// NONCEXPT), no further iteration, the P-P plot's two keys and the last key.
inline std::string index_fit_keys(const std::string& er_vr) {
    return er_vr + "n{Esc}{Esc}{Space}";
}

}  // namespace tvx::testing
