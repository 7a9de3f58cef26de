// The 401-point lack-of-fit grid: point j stands for j * 0.01 in units of EE,
// and a value v falls in cell j when (100.0 * v) / EE truncates to j.
#pragma once

#include <array>
#include <span>

#include "model/regret_fit.h"

namespace tvx {

using GridArray = std::array<double, kGridPoints>;

inline constexpr int kLastGridPoint = kGridPoints - 1;

// The grid value that heads row j of a listing.
inline double grid_value(int j) {
    return j * 0.01;
}

enum class GridPlace {
    kInGrid,      // cell 0..400
    kBelowGrid,   // truncates to -1 or less: negative regrets
    kBeyondGrid,  // truncates to 401 or more, including +infinity
    kNotFinite,   // a NaN, or a value that was not finite to begin with
};

struct GridCell {
    GridPlace place;
    int cell;  // 0..400 when in_grid, else 0
};

// Where a position already in cell units (100 * value / EE) falls; only a
// position known to lie inside the grid is ever converted to int.
GridCell grid_cell_at(double position);

// Where a value falls for expectancy `ee`, computing (100.0 * value) / ee.
GridCell grid_cell_of(double value, double ee);

struct BinningResult {
    bool refused = false;  // no values, or EE not a positive finite number
    int counted = 0;       // values added to a cell (those below the grid included)
    int below_grid = 0;    // counted in cell 0
    int beyond_grid = 0;   // in no cell
    int not_finite = 0;    // in no cell
};

// Fills obs_freq with the share (1/n each) of the n values in each cell.
// Values below the grid count in cell 0, being below every grid value; values
// beyond it or not finite count nowhere. A refusal leaves obs_freq all 0.
// Values already in index units bin with ee = 1.0, since (100.0 * v) / 1.0
// is exactly v * 100.0.
BinningResult bin_values(std::span<const double> values, double ee, GridArray& obs_freq);

}  // namespace tvx
