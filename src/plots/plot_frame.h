// Entering and leaving a plot screen, and the two plot frames with their
// world coordinates.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "screen/graphics.h"
#include "screen/saved_plot_text.h"
#include "state/session.h"

namespace tvx {

// One plot while it is on the screen: its session and its drawing state.
struct PlotScreen {
    explicit PlotScreen(Session& session)
        : session(session), machine(session.machine), graphics(session.machine) {}

    Session& session;
    Machine& machine;
    Graphics graphics;
    // What a picture saved from it says of itself (screen/saved_plot_text.h):
    // which plot it is, and how its curves are drawn at that moment.
    std::optional<SavedPlot> kind;
    std::function<std::string()> curves;
};

// The three screen save areas, allocated here when start-up has not done so.
ScreenBuffers& plot_buffers(Session& session);

// The CGA routines and the plot mode: 320x200 in black, cyan, magenta, white.
void enter_plot_screen(PlotScreen& plot);
// Back to the 80-column colour text mode; the caller redraws its windows.
void leave_plot_screen(PlotScreen& plot);

// The frame of the capability plots: x = grid index 0..400, y = probability
// x 500, under three free text rows for the title, value boxes and prompts.
void cc_plot_frame(PlotScreen& plot);
// The frame of the probability plots: both axes probability x 1000, with
// the diagonal; text columns 26 and up are left for the labels.
void pp_plot_frame(PlotScreen& plot);

}  // namespace tvx
