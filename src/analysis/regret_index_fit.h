// The Regret Calculations screen: the regret of every observation rescaled
// into the regret index, its Poisson lack-of-fit test over as many
// rescaling iterations as the user wants, and the listings that close it.
#pragma once

#include "state/session.h"

namespace tvx {

// Runs the screen; on completion the fit is in session.fit and an index fit
// exists (index_fit_done too). Leaves its window on the screen.
void regret_index_fit(Session& session);

}  // namespace tvx
