// Automatic Regret Calcs: the regret calcs file of an earlier run (.reg)
// replayed through the regret dialogue and the first rescaling iteration.
#pragma once

#include "state/session.h"

namespace tvx {

// Replays the file from its first line; the keyboard is the input source
// again when it returns, however the replay ended.
void automatic_regret_calcs(Session& session);

}  // namespace tvx
