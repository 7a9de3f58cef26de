// The diagram screen that shows the chosen regret function with its values,
// and the record of that function in the output file.
#pragma once

#include "state/session.h"

namespace tvx {

// Shows the diagram of a kind with the current RegretSpec values in a new
// work_window and waits for a key; when recording, also writes the kind's
// record to the output file when it is open.
void show_regret_diagram(Session& session, RegretType type, bool record);

}  // namespace tvx
