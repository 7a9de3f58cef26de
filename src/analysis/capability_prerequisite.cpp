/*
 * Sets the cursor shape and opens a capability analysis window, into which the refusal for a
 * missing index fit is then written, so the window has to be opened first.
 */
#include "analysis/capability_prerequisite.h"

#include "console/window_layer.h"

namespace tvx {

TextWindow* open_capability_window(Session& session, TextWindow*& slot, const char* title) {
    WindowLayer& windows = session.console.windows;
    windows.set_cursor_shape(1, 0, 0);
    slot = windows.win_open(0, 0, 23, 78, 0, 2, 1, 0, 2, title, 0, 2, "", 0, 2);
    return slot;
}

bool refuse_without_index_fit(Session& session, TextWindow* window,
                              std::initializer_list<const char*> lines) {
    // A regret_status of 2 or more lets the analysis go on. After a refusal the window is cleared
    // but stays open in its slot.
    if (session.regret.regret_status >= 2) return false;
    WindowLayer& windows = session.console.windows;
    for (const char* line : lines) windows.win_printf(window, 1, "%s", line);
    windows.read_key();
    windows.win_clear(window);
    return true;
}

}  // namespace tvx
