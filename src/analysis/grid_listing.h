// Which grid rows the fits list: every row where either curve changes, and on
// screen only up to the first such row where both curves exceed 0.9999.
#pragma once

#include <array>
#include <cstdint>

#include "stats/lack_of_fit_grid.h"

namespace tvx {

// Row j is listed when it is the first or last row, or either curve differs
// (exactly) from its value at j - 1 or j + 1.
bool grid_row_listed(const GridArray& cum_freq, const GridArray& fit, int j);

// A screen listing ends right after a listed row where both curves exceed 0.9999.
bool screen_listing_ends_at(const GridArray& cum_freq, const GridArray& fit, int j);

struct GridListing {
    std::array<std::int16_t, kGridPoints> rows{};  // grid points, in increasing order
    int count = 0;
};

// The rows a screen listing shows, with its early end.
GridListing screen_listing_rows(const GridArray& cum_freq, const GridArray& fit);

// The rows a file listing writes: every listed row up to 4.00.
GridListing file_listing_rows(const GridArray& cum_freq, const GridArray& fit);

}  // namespace tvx
