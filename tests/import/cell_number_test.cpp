// Cells read as measurements: a whole number or nothing.
#include "import/cell_number.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

TEST(CellNumber, Cells) {
    struct Case {
        const char* text;
        bool decimal_comma;
        CellKind kind;
        float value;
    };
    const Case cases[] = {
        {"12.5", false, CellKind::kNumber, 12.5f},
        {"  -0.25 ", false, CellKind::kNumber, -0.25f},
        {"+3", false, CellKind::kNumber, 3.0f},
        {"1.5E-3", false, CellKind::kNumber, 0.0015f},  // spreadsheets write small values so
        {"12,5", true, CellKind::kNumber, 12.5f},
        {"12.5", true, CellKind::kNumber, 12.5f},    // a point still reads with a decimal comma
        {"12,5", false, CellKind::kNotNumber, 0},    // no decimal comma in a comma file
        {"1.234,5", true, CellKind::kNotNumber, 0},  // grouped thousands are not taken
        {"12,5,1", true, CellKind::kNotNumber, 0},
        {"12.5 mm", false, CellKind::kNotNumber, 0},  // the prompt would take 12.5; a cell is whole
        {"n/a", false, CellKind::kNotNumber, 0},
        {"nan", false, CellKind::kNotNumber, 0},
        {"-inf", false, CellKind::kNotNumber, 0},
        {"1e39", false, CellKind::kNotNumber, 0},  // beyond single precision
        {"0x1A", false, CellKind::kNotNumber, 0},
        {"12.03.2024", false, CellKind::kNotNumber, 0},
        {"", false, CellKind::kEmpty, 0},
        {" \t", true, CellKind::kEmpty, 0},
    };
    for (const Case& c : cases) {
        CellNumber cell = cell_number(c.text, c.decimal_comma);
        EXPECT_EQ(cell.kind, c.kind) << c.text;
        if (c.kind == CellKind::kNumber) {
            EXPECT_EQ(cell.value, c.value) << c.text;
        }
    }
    EXPECT_EQ(cell_number(std::string_view("1\0002", 3), false).kind, CellKind::kNotNumber);
}

}  // namespace
}  // namespace tvx
