// The full-screen window of an analysis, and how an analysis turns a request
// down: its lines in that window, a key, and a cleared window before it
// returns to its menu.
#pragma once

#include <initializer_list>

#include "console/windows/window_layer.h"
#include "state/session.h"

namespace tvx {

// Hides the cursor and opens the analysis window (black on green, single
// border, the whole screen) into slot, in place of the window the slot held.
TextWindow* open_analysis_window(Session& session, TextWindow*& slot, const char* title);

// Shows the lines (plain text, not formats), waits for a key and clears the window.
void refuse_in_window(WindowLayer& windows, TextWindow* window,
                      std::initializer_list<const char*> lines);

// The capability curves need a Poisson (and a gamma) of positive mean. For
// NONCEXPT data whose counts average 0 or less the equivalent expectancy is
// not: says so, waits for a key, clears the window and returns false.
bool usable_expectancy_or_refuse(Session& session, TextWindow* window);

// For analyses still to come: says so, waits for a key and clears the window.
void say_not_in_this_version(WindowLayer& windows, TextWindow* window, const char* analysis);

}  // namespace tvx
