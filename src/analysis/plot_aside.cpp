/*
 * Runs a plot between two win_toggle calls on the analysis window, the first taking it off the
 * screen and the second bringing it back. The calls must stay paired, or the window ends up
 * hidden.
 */
#include "analysis/plot_aside.h"

#include "console/windows/window_layer.h"

namespace tvx {

void show_plot_aside(Session& session, TextWindow* window, const PlotRun& plot) {
    WindowLayer& windows = session.console.windows;
    windows.win_toggle(window);
    plot(session);
    windows.hide_cursor();
    windows.win_toggle(window);
}

void show_plot_after_key(Session& session, TextWindow* window,
                         std::initializer_list<const char*> lines, const PlotRun& plot) {
    WindowLayer& windows = session.console.windows;
    for (const char* line : lines)
        windows.win_printf(window, "%s", line);
    // Holds the announcement on screen until it is read, since the window vanishes next.
    windows.read_key();
    show_plot_aside(session, window, plot);
}

}  // namespace tvx
