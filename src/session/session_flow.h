// The steps of one run of the program, in the order the session takes them.
#pragma once

#include "state/session.h"

namespace tvx {

// Opens the banner window and prepares the window layer and the plot buffers.
void start_up(Session& session);
// Keyboard or batch input, and the history, output and regret calcs files.
void session_setup(Session& session);
// Values per observation, the moving statistics option and the variable names.
void data_description(Session& session);
// The " TolVanex Parameters " window that data description opens into
// work_window; the later dialogues write into it.
TextWindow* open_parameter_window(Session& session);
// The observations, until Q or a full history.
void historical_data_entry(Session& session);
// The statistics and histogram of each variable, on screen and in the output file.
void summary_statistics(Session& session);
// Resets the regret and fit state the analyses start from.
void reset_analysis_state(Session& session);
// The Process Capability MENU, until X.
void process_capability_menu(Session& session);
// X: closes the files, writes the reminders and ends the program (status 0).
[[noreturn]] void close_session(Session& session);
// Q at a quit prompt: ends the program at once (status 0), saying only
// where an earlier file of a name the session created was kept.
[[noreturn]] void quit_session(Session& session);
// The keyboard-interrupt dialogue: Esc ends the program with status 1.
void on_interrupt(Session& session);

}  // namespace tvx
