// Cells read as measurements: a whole number or nothing, and how the cell
// writes its fraction where that can be read two ways.
#include "import/cell_number.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

TEST(CellNumber, Cells) {
    using enum CellKind;
    using enum DecimalMark;
    struct Case {
        const char* text;
        bool decimal_comma;
        CellKind kind;
        float value;
        DecimalMark mark;
    };
    const Case cases[] = {
        {"12.5", false, kNumber, 12.5f, kPoint},
        {"  -0.25 ", false, kNumber, -0.25f, kPoint},
        {"+3", false, kNumber, 3.0f, kNone},
        {"1.5E-3", false, kNumber, 0.0015f, kPoint},  // spreadsheets write small values so
        {"12,5", true, kNumber, 12.5f, kComma},
        {"12.5", true, kNumber, 12.5f, kPoint},  // a point still reads with a decimal comma
        // a comma in a comma file: the cell was quoted, and the comma is its decimal comma
        {"12,5", false, kNumber, 12.5f, kComma},
        {"-7,11", false, kNumber, -7.11f, kComma},
        // points between thousands before a decimal comma, commas before a point
        {"1.234,56", true, kNumber, 1234.56f, kComma},
        {"-1.234.567,5", true, kNumber, -1234567.5f, kComma},
        {"1.234.567", true, kNumber, 1234567.0f, kNone},
        {"1.234,5", false, kNumber, 1234.5f, kComma},  // quoted in a comma file
        {"1,234.5", false, kNumber, 1234.5f, kPoint},
        // read as the file reads them, and marked: the column may tell otherwise
        {"1.234", true, kNumber, 1.234f, kPointOrGrouped},
        {"1.234", false, kNumber, 1.234f, kPoint},
        {"12,345", true, kNumber, 12.345f, kCommaOrGrouped},
        {"12.", true, kNumber, 12.0f, kNone},
        // grouping that does not group by three, and more than one decimal mark
        {"12.34,5", true, kNotNumber, 0, kNone},
        {"1.2345,6", true, kNotNumber, 0, kNone},
        {"12,5,1", true, kNotNumber, 0, kNone},
        {"1,23.5", false, kNotNumber, 0, kNone},
        {"1.234.567", false, kNotNumber, 0, kNone},
        {"12.03.2024", false, kNotNumber, 0, kNone},
        {"12.5 mm", false, kNotNumber, 0, kNone},  // the prompt would take 12.5; a cell is whole
        {"nan", false, kNotNumber, 0, kNone},
        {"-inf", false, kNotNumber, 0, kNone},
        {"0x1A", false, kNotNumber, 0, kNone},
        {"1e39", false, kBeyondRange, 0, kNone},  // finite, but beyond single precision
        {"-3.5e38", true, kBeyondRange, 0, kNone},
        {"n/a", false, kMissing, 0, kNone},
        {"#N/A", true, kMissing, 0, kNone},
        {"-", false, kMissing, 0, kNone},
        {"", false, kEmpty, 0, kNone},
        {" \t", true, kEmpty, 0, kNone},
    };
    for (const Case& c : cases) {
        CellNumber cell = cell_number(c.text, c.decimal_comma);
        EXPECT_EQ(cell.kind, c.kind) << c.text;
        EXPECT_EQ(cell.mark, c.mark) << c.text;
        if (c.kind == kNumber) {
            EXPECT_EQ(cell.value, c.value) << c.text;
        }
    }
    EXPECT_EQ(cell_number(std::string_view("1\0002", 3), false).kind, kNotNumber);
}

}  // namespace
}  // namespace tvx
