// The monitoring plot: the historical capability curve in white, new values
// asked one at a time on the plot itself, and after each one the cumulative
// curve of all new values so far in magenta over the history.
#pragma once

#include "state/session.h"

namespace tvx {

// Runs the plot over the history curve of form with the input source, the
// new-data stream, the pause and stair-step choices that capability
// monitoring set; fills the session's monitoring data and ends in text mode.
// Keyboard values are written to the new-data stream as they are accepted.
void monitoring_plot(Session& session, HistoryForm form);

}  // namespace tvx
