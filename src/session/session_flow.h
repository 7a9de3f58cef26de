// The steps of one run of the program, in the order the session takes them.
#pragma once

#include "model/session.h"

namespace tvx {

// Opens the banner window and prepares the window layer and the plot buffers.
void start_up(Session& session);
// Resets the regret and fit state the analyses start from.
void reset_analysis_state(Session& session);
// The Process Capability MENU, until X.
void process_capability_menu(Session& session);
// X: closes the files, writes the reminders and ends the program (status 0).
[[noreturn]] void close_session(Session& session);
// The keyboard-interrupt dialogue: Esc ends the program with status 1.
void on_interrupt(Session& session);

}  // namespace tvx
