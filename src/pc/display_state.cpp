/*
 * Copies what a Machine shows into a plain value and writes the cells, page and cursor back. The
 * mode, columns and colour select are captured but not restored.
 */
#include "pc/display_state.h"

namespace tvx {

DisplayState capture_display(const Machine& machine) {
    DisplayState display;
    display.cells = machine.cells();
    display.cursor_row = machine.cursor_row();
    display.cursor_col = machine.cursor_col();
    display.cursor_start = machine.cursor_start();
    display.cursor_end = machine.cursor_end();
    display.video_mode = machine.video_mode();
    display.columns = machine.text_columns();
    display.colour_select = machine.colour_select_register();
    display.page = machine.graphics_page();
    return display;
}

void restore_display(Machine& machine, const DisplayState& display) {
    for (int row = 0; row < kScreenRows; ++row)
        for (int col = 0; col < kScreenCols; ++col)
            machine.cell(row, col) = display.cells[row * kScreenCols + col];
    machine.graphics_page() = display.page;
    // set_cursor clamps to the mode in force: column 60, taken in 80 columns, comes back as 39 in
    // 40.
    machine.set_cursor(display.cursor_row, display.cursor_col);
    machine.set_cursor_shape(display.cursor_start, display.cursor_end);
}

}  // namespace tvx
