// The full-screen green window of the capability analyses and their common
// refusal when no regret index fit has been done.
#pragma once

#include <initializer_list>

#include "model/session.h"

namespace tvx {

// Opens the analysis window (black on green, single border) into slot.
TextWindow* open_capability_window(Session& session, TextWindow*& slot, const char* title);

// When no regret index fit exists: shows the lines, waits for a key, clears
// the window and returns true (the screen then returns to its menu).
bool refuse_without_index_fit(Session& session, TextWindow* window,
                              std::initializer_list<const char*> lines);

}  // namespace tvx
