// How an analysis turns a request down: its lines in the analysis window, a
// key, and a cleared window before it returns to its menu.
#pragma once

#include <initializer_list>

#include "console/window_layer.h"

namespace tvx {

// Shows the lines (plain text, not formats), waits for a key and clears the window.
void refuse_in_window(WindowLayer& windows, TextWindow* window,
                      std::initializer_list<const char*> lines);

}  // namespace tvx
