#include "analysis/plot_aside.h"

#include "console/windows/window_layer.h"

namespace tvx {

void show_plot_aside(Session& session, TextWindow* window, void (*plot)(Session&)) {
    WindowLayer& windows = session.console.windows;
    windows.win_toggle(window);
    plot(session);
    windows.hide_cursor();
    windows.win_toggle(window);
}

}  // namespace tvx
