// The CC confidence limits plot: the CC curve as white stair-steps with its
// lower limit in magenta and its upper limit in cyan where they exist, with
// HELP, the value cursor (Idx, CC, Lo and Up boxes), printing and saving.
#pragma once

#include "state/session.h"

namespace tvx {

inline constexpr const char* kCcLimitsPlotTitle = "       CC curve Confidence Limits       ";

// The two limits of a grid point with cumulative frequency cum and
// half-width w, -1.0 where a limit is missing: both when w is 0, the lower
// one below 0, the upper one above 1.
struct CcLimitValues {
    double lower;
    double upper;
};
CcLimitValues cc_limit_values(double cum, double half_width);

// The limits' levels on the plot, trunc(500 x limit), or -1 where the limit
// is not drawn: w of 0, or a level below 0 (lower) or above 500 (upper).
int cc_lower_level(double cum, double half_width);
int cc_upper_level(double cum, double half_width);

// Draws CumFreq with the limits of the half-widths that the PoissonFit
// storage holds and runs the keys until the user leaves; ends in text mode.
void cc_limits_plot(Session& session);

}  // namespace tvx
