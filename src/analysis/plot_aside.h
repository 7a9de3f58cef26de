// How an analysis shows its plot: the plot takes the whole screen, so the
// analysis window steps aside while it runs and comes back afterwards.
#pragma once

#include "model/session.h"

namespace tvx {

// Runs plot with window taken off the screen, then shows window again with
// the hardware cursor hidden.
void show_plot_aside(Session& session, TextWindow* window, void (*plot)(Session&));

}  // namespace tvx
