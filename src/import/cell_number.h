// A table cell read as a measurement: the whole cell must be one decimal
// number that a float holds, read as the data-entry prompt reads a typed
// value. Files whose separator is not a comma may write it with a decimal
// comma.
#pragma once

#include <string_view>

namespace tvx {

enum class CellKind {
    kEmpty,  // nothing but blanks
    kNumber,
    kNotNumber,  // text, a number followed by more, nan, inf, beyond float range
};

struct CellNumber {
    CellKind kind = CellKind::kEmpty;
    float value = 0.0f;  // as the data-entry prompt would store it
    double exact = 0.0;  // the cell's decimal as a double, for scaling and rounding checks
};

CellNumber cell_number(std::string_view text, bool decimal_comma);

}  // namespace tvx
