// The curves on the 401-point index grid that each analysis of a session
// drew, rebuilt from the listings of its output file. A listing holds a row
// wherever one of its curves changes, so every grid point it leaves out
// stands at the value of the listed row before it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/session_output.h"

namespace tvx {

using GridCurve = std::vector<double>;  // the value at index j x 0.01, j = 0..400

// A column of a grid listing on the whole grid; empty when the rows are not
// those of the grid (not from 0.00 up to 4.00 in order).
GridCurve grid_curve(const std::vector<GridRow>& rows, std::string GridRow::*column);
// The new data's cumulative curve from monitoring's frequencies.
GridCurve new_data_curve(const std::vector<FrequencyRow>& rows);

inline constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);

// What a capability analysis drew from: the empirical curve of the last
// regret index fit and the Poisson fitted at the expectancy in force (the
// fit's, or a later gamma fit's).
struct CurvesInForce {
    GridCurve cum_freq;     // empty when the file does not tell it
    GridCurve poisson_fit;  // empty when the file does not tell it
    std::string ee;         // the EE in force as the file writes it; empty when it has none
    std::size_t fit_section = kNoSection;  // the index fit they come from
    std::size_t ee_section = kNoSection;   // where the EE in force was set
    std::string unknown;                   // why the curves are not known, when they are not
};

// The curves in force as each section of the file begins.
std::vector<CurvesInForce> curves_in_force(const SessionOutput& output);

// The number a value's text stands for; NaN when it is none.
double number_of(const std::string& text);

}  // namespace tvx
