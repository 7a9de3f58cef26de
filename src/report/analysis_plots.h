// Each analysis's plot for the page, drawn as SVG from the numbers of the
// output file: the curves of the session's own plot of that analysis, with
// numbered axes and a legend.
#pragma once

#include <string>

#include "report/grid_curves.h"
#include "report/session_output.h"

namespace tvx {

// How the session's plot was drawn, as a picture saved from it tells; the
// output file does not record these answers.
struct PlotChoices {
    bool known = false;       // false: the answers' defaults are drawn
    bool stair_steps = true;  // else through the steps' midpoints
    bool gamma_fit = false;   // the capability plot's gamma CDF in place of the Poisson
    bool smoothed = false;    // monitoring against the fitted history, not the raw one
};

struct SectionPlot {
    std::string svg;      // empty when nothing can be drawn
    std::string caption;  // what it shows and where its numbers come from
};

// The plot of section k; `id` names its drawing apart from the page's others.
SectionPlot section_plot(const SessionOutput& output, std::size_t k, const CurvesInForce& curves,
                         const PlotChoices& choices, const std::string& id);

}  // namespace tvx
