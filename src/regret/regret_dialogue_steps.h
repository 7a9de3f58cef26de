// The step that follows each choice of the REGRET Function MENU: its
// description, the check that the history holds pairs where the kind needs
// them, the confirmation and the parameters.
#pragma once

#include "state/session.h"

namespace tvx {

// Runs the step of a kind in work_window; false when the user declined or
// the step refused, so that the menu is shown again.
bool run_regret_step(Session& session, RegretType type);

}  // namespace tvx
