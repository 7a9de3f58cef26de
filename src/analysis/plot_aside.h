// How an analysis shows its plot: the plot takes the whole screen, so the
// analysis window steps aside while it runs and comes back afterwards.
#pragma once

#include <functional>
#include <initializer_list>

#include "state/session.h"

namespace tvx {

using PlotRun = std::function<void(Session&)>;

// Runs plot with window taken off the screen, then shows window again with
// the hardware cursor hidden.
void show_plot_aside(Session& session, TextWindow* window, const PlotRun& plot);

// Writes the lines (plain text) that announce the plot, waits for a key and
// shows the plot aside.
void show_plot_after_key(Session& session, TextWindow* window,
                         std::initializer_list<const char*> lines, const PlotRun& plot);

}  // namespace tvx
