// The Regret Calculations screen: the regret of every observation rescaled
// into the regret index, its Poisson lack-of-fit test over as many
// rescaling iterations as the user wants, and the listings that close it.
#pragma once

#include "model/session.h"

namespace tvx {

// Runs the screen; on completion the fit is in session.fit, regret_status is
// 2 and index_fit_done is 1. Leaves its window on the screen.
void regret_index_fit(Session& session);

}  // namespace tvx
