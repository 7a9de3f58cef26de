// The regret of one observation, and of the whole process history.
#pragma once

#include <array>

#include "model/process_history.h"
#include "model/regret_state.h"

namespace tvx {

// Regret of one observation (x1, x2) under `function`; 0 for a type code outside
// 0-9. Where LOGISTIC or INVTNORM would divide by zero (a half-width of 0, or
// for LOGISTIC a negative one at a deviation of its size) they give their
// limits: 0 on the target, 1 elsewhere.
double evaluate_regret(const RegretSpec& function, double x1, double x2);

// Fills regret[0..N-1] from the history's stored values, widened to double;
// returns N (the history's count, kept within 0..MAX_OBSERVATIONS).
int fill_regrets(const RegretSpec& function, const ProcessHistory& history,
                 std::array<double, MAX_OBSERVATIONS>& regret);

}  // namespace tvx
