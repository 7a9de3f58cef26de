// The Poisson P-P plot that closes the regret index fit: the observed
// cumulative distribution of the index against the fitted Poisson.
#pragma once

#include "model/session.h"

namespace tvx {

// Shows the plot of CumFreq against PoissonFit for the fit's EE; the session
// layer plugs it into Session::plots.poisson_pp.
void show_poisson_pp_plot(Session& session);

}  // namespace tvx
