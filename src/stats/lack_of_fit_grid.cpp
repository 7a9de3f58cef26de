/*
 * Sorts values into the cells of the lack-of-fit grid and builds the observed shares. bin_values
 * sends each value through grid_cell_of, which scales it by the expectancy and leaves the range
 * checks to grid_cell_at.
 */
#include "stats/lack_of_fit_grid.h"

#include <cmath>

namespace tvx {

GridCell grid_cell_at(double position) {
    if (std::isnan(position)) return {GridPlace::kNotFinite, 0};
    // Truncation toward zero keeps (-1, 0] in cell 0.
    if (position <= -1.0) return {GridPlace::kBelowGrid, 0};
    if (position >= static_cast<double>(kGridPoints)) return {GridPlace::kBeyondGrid, 0};
    return {GridPlace::kInGrid, static_cast<int>(position)};
}

GridCell grid_cell_of(double value, double ee) {
    if (!std::isfinite(value)) return {GridPlace::kNotFinite, 0};
    // With ee = 2.0 the value 0.5 gives position 25 and so cell 25.
    return grid_cell_at((100.0 * value) / ee);
}

BinningResult bin_values(std::span<const double> values, double ee, GridArray& obs_freq) {
    obs_freq.fill(0.0);
    BinningResult result;
    if (values.empty() || !std::isfinite(ee) || !(ee > 0.0)) {
        result.refused = true;
        return result;
    }
    // The divisor counts the skipped values too, so the shares add up to less than 1 when some
    // land in no cell: four values with one beyond the grid total 0.75.
    double weight = 1.0 / static_cast<double>(values.size());
    for (double value : values) {
        GridCell cell = grid_cell_of(value, ee);
        switch (cell.place) {
            case GridPlace::kInGrid:
                obs_freq[static_cast<std::size_t>(cell.cell)] += weight;
                ++result.counted;
                break;
            case GridPlace::kBelowGrid:
                obs_freq[0] += weight;
                ++result.counted;
                ++result.below_grid;
                break;
            case GridPlace::kBeyondGrid:
                ++result.beyond_grid;
                break;
            case GridPlace::kNotFinite:
                ++result.not_finite;
                break;
        }
    }
    return result;
}

}  // namespace tvx
