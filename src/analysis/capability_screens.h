// The screens the Process Capability MENU runs.
#pragma once

#include "state/session.h"

namespace tvx {

void regret_analysis_menu(Session& session);      // R
void process_capability_plots(Session& session);  // D
void cc_confidence_limits(Session& session);      // C
void capability_monitoring(Session& session);     // M

}  // namespace tvx
