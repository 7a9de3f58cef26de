// The shared Poisson lack-of-fit machinery, called in this order by every
// fit: bin_values, build_cumulative_arrays, ks_critical_values,
// lack_of_fit_verdict, then the listing rows.
#pragma once

#include "analysis/grid_listing.h"
#include "stats/ks_critical_values.h"
#include "stats/lack_of_fit_grid.h"
#include "stats/poisson_cumulative.h"
#include "stats/sample_statistics.h"
