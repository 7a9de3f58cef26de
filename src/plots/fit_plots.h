// The plots that close the regret analyses.
#pragma once

#include "state/session.h"

namespace tvx {

// The Poisson P-P plot of the regret index fit: CumFreq against PoissonFit,
// labelled with the equivalent expectancy.
void regret_index_pp_plot(Session& session);

// The composite P-P plot: the composite cumulative frequencies against the
// PoissonFit that the composite analysis left, labelled with the composite
// expectancy.
void composite_pp_plot(Session& session);

// The gamma Q-Q plot: the ascending regret index values (noncf) against
// their gamma quantiles (exptc), labelled with the equivalent expectancy.
void gamma_qq_plot(Session& session);

}  // namespace tvx
