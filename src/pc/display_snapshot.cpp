/*
 * The display state is copied into the snapshot by value, so later changes to the machine leave it
 * untouched and it can be restored more than once.
 */
#include "pc/display_snapshot.h"

namespace tvx {

DisplaySnapshot::DisplaySnapshot(const Machine& machine)
    : cells_(machine.cells()),
      page_(machine.graphics_page()),
      cursor_row_(machine.cursor_row()),
      cursor_col_(machine.cursor_col()),
      cursor_start_(machine.cursor_start()),
      cursor_end_(machine.cursor_end()) {}

void DisplaySnapshot::restore(Machine& machine) const {
    // cells_ is flat, row after row: with 80 columns, row 2, column 5 is element 165.
    for (int row = 0; row < kScreenRows; ++row)
        for (int col = 0; col < kScreenCols; ++col)
            machine.cell(row, col) = cells_[row * kScreenCols + col];
    machine.graphics_page() = page_;
    machine.set_cursor(cursor_row_, cursor_col_);
    machine.set_cursor_shape(cursor_start_, cursor_end_);
}

}  // namespace tvx
