/*
 * Picks the grid points worth printing from two curves. Both public listings go through
 * listing_rows, which tests each point with grid_row_listed and differ only in whether
 * screen_listing_ends_at may cut the list short.
 */
#include "analysis/grid_listing.h"

namespace tvx {
namespace {

// Needs a neighbour on both sides. For values 0.2, 0.2, 0.5, 0.5 the two middle points differ, so
// both edges of a jump are listed.
bool differs_from_neighbours(const GridArray& curve, std::size_t at) {
    return curve[at] != curve[at - 1] || curve[at] != curve[at + 1];
}

GridListing listing_rows(const GridArray& cum_freq, const GridArray& fit, bool stop_early) {
    GridListing listing;
    for (int j = 0; j < kGridPoints; ++j) {
        if (!grid_row_listed(cum_freq, fit, j)) continue;
        listing.rows[static_cast<std::size_t>(listing.count++)] = static_cast<std::int16_t>(j);
        // Tested after the row is stored, so the row that ends the listing is itself shown.
        if (stop_early && screen_listing_ends_at(cum_freq, fit, j)) break;
    }
    return listing;
}

}  // namespace

bool grid_row_listed(const GridArray& cum_freq, const GridArray& fit, int j) {
    // The end points are settled here, before the neighbour test could read outside the arrays; j
    // off the grid gives false.
    if (j <= 0 || j >= kLastGridPoint) return j == 0 || j == kLastGridPoint;
    auto at = static_cast<std::size_t>(j);
    return differs_from_neighbours(cum_freq, at) || differs_from_neighbours(fit, at);
}

bool screen_listing_ends_at(const GridArray& cum_freq, const GridArray& fit, int j) {
    if (j < 0 || j > kLastGridPoint) return false;
    auto at = static_cast<std::size_t>(j);
    return cum_freq[at] > 0.9999 && fit[at] > 0.9999;
}

GridListing screen_listing_rows(const GridArray& cum_freq, const GridArray& fit) {
    return listing_rows(cum_freq, fit, true);
}

GridListing file_listing_rows(const GridArray& cum_freq, const GridArray& fit) {
    return listing_rows(cum_freq, fit, false);
}

}  // namespace tvx
