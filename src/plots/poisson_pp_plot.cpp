/*
 * Passes the session unchanged to regret_index_pp_plot, which does the plotting.
 */
#include "plots/poisson_pp_plot.h"

#include "plots/fit_plots.h"

namespace tvx {

void show_poisson_pp_plot(Session& session) {
    regret_index_pp_plot(session);
}

}  // namespace tvx
