// The steps that close every regret index fit: the P-P plot, the listings of
// the two cumulative distributions and the completion of the fit.
#pragma once

#include "state/session.h"

namespace tvx {

// Runs the closing steps in window (the fit's work_window).
void close_regret_index_fit(Session& session, TextWindow* window);

}  // namespace tvx
