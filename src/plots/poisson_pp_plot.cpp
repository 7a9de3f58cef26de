#include "plots/poisson_pp_plot.h"

namespace tvx {

// Draws nothing yet: the plot screens arrive with the plot machinery.
void show_poisson_pp_plot(Session&) {}

}  // namespace tvx
