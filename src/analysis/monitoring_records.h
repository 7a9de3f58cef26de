// What capability monitoring lists after its plot: the new observations on
// screen on request, and always in the output file the new-data frequencies
// on the index grid and the new observations.
#pragma once

#include "console/windows/window_layer.h"
#include "state/session.h"

namespace tvx {

// The index listed for new value r: noncf / exptc, or 0 when exptc is not above 0.
double new_value_index(const MonitoringData& data, int r);

// Asks whether to list, writes the listing's heading whatever the answer and
// the rows of the new observations for yes.
void list_new_data_on_screen(Session& session, TextWindow* window);

// The frequencies and the new observations in the output file, when it is open.
void write_monitoring_records(Session& session);

}  // namespace tvx
