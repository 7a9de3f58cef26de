// What the plot screens share across calls: the four colours they draw in,
// the base name of the last PCX file saved and the curve choices of the
// capability plots.
#pragma once

#include <string>

namespace tvx {

// The colours of video mode 4 with palette choice 2 on black.
enum PlotColour : int {
    kPlotBlack = 0,
    kPlotCyan = 1,     // frame, ticks and cursor
    kPlotMagenta = 2,  // fitted curves, lower limits, the diagonal
    kPlotWhite = 3,    // empirical curves
};

// The longest PCX base name kept, as on a DOS disk.
inline constexpr int kPlotFileBaseLength = 8;

struct PlotState {
    // Base name of the last PCX file written; empty until the first save.
    std::string plot_file_base;
    bool cc_stair_steps = true;  // the CC curves as stair-steps, else through step midpoints
    bool cc_gamma_fit = false;   // the CC plot shows the gamma CDF in place of PoissonFit
};

}  // namespace tvx
