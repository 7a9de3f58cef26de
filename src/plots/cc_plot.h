// The cumulative capability plot: the empirical CC curve in white against
// the fitted Poisson, or a gamma of shape EE and mean 1, in magenta, with
// HELP, the value cursor (index, Cum and Fit boxes), printing and saving.
#pragma once

#include "plots/plot_keys.h"
#include "state/session.h"

namespace tvx {

inline constexpr const char* kCcPlotTitle = "      Cumulative Capability Curves      ";

// Draws CumFreq and PoissonFit as the plot flags say and runs the keys until
// the user leaves; ends in text mode. With the gamma fit it first writes the
// gamma values into PoissonFit (0 at grid point 0), which the Fit box and
// every later reader of the array then see.
void cc_plot(Session& session);

// The keys of the CC and the limits plot: the clean copy in PlotBackup, the
// annotated one in AnnotatedBackup; blank clears row 1 from blank_column.
CcPlotKeys capability_plot_keys(Session& session, const char* title, const char* blank,
                                int blank_column);

}  // namespace tvx
