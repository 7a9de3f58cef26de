// A table cell read as a measurement: the whole cell must be one decimal
// number that a float holds, read as the data-entry prompt reads a typed
// value. A cell may write its number with a decimal comma (files whose
// separator is not a comma, and quoted cells that hold a comma in a comma
// file), and then points may group its thousands (1.234,56). Some cells
// can be read two ways (1.234, and 1,234 with a decimal comma): they are
// read as their file reads them, and marked, so that a column whose other
// cells tell the other reading can refuse them.
#pragma once

#include <string_view>

namespace tvx {

enum class CellKind {
    kEmpty,    // nothing but blanks
    kMissing,  // a mark for a missing value: N/A, NA, #N/A, null, -, ...
    kNumber,
    kBeyondRange,  // a decimal number that no float holds (3.5e38)
    kNotNumber,    // text, a number followed by more, nan, inf
};

// How the cell writes its fraction, where that tells the column's decimal mark.
enum class DecimalMark {
    kNone,            // a whole number, or one with an exponent only
    kComma,           // 12,5 or 1.234,5: a decimal comma
    kPoint,           // 12.5 or 1,234.5: a decimal point
    kPointOrGrouped,  // 1.234: a decimal point, or a point between thousands
    kCommaOrGrouped,  // 1,234 read with a decimal comma, or a comma between thousands
};

struct CellNumber {
    CellKind kind = CellKind::kEmpty;
    float value = 0.0f;  // as the data-entry prompt would store it
    double exact = 0.0;  // the cell's decimal as a double, for scaling and rounding checks
    DecimalMark mark = DecimalMark::kNone;
};

// decimal_comma: the file writes decimal commas. In a file that does not,
// a cell with a comma in it (quoted, since the comma would have split it)
// is read with one.
CellNumber cell_number(std::string_view text, bool decimal_comma);

}  // namespace tvx
