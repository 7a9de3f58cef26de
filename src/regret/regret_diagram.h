// The diagram screen that shows the chosen regret function with its values,
// and the record of that function in the output file.
#pragma once

#include "model/session.h"

namespace tvx {

// Shows the diagram of type_code with the current RegretSpec values in a new
// work_window and waits for a key; with record 1 also writes the type's
// record to the output file when it is open.
void show_regret_diagram(Session& session, int type_code, int record);

}  // namespace tvx
