// The Gamma Q-Q Probability Plots screen: EE refitted from the smallest
// order statistics of the regret index.
#pragma once

#include "state/session.h"

namespace tvx {

void gamma_qq_fit(Session& session);

}  // namespace tvx
