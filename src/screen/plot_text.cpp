/*
 * Places a string on one row cell by cell, setting the BIOS cursor before each character.
 */
#include "screen/plot_text.h"

#include <cstdint>

#include "pc/machine.h"

namespace tvx {

void plot_text(Machine& machine, std::string_view text, int colour, int column, int row) {
    if (row < 0 || row > kLastScreenRow) return;  // the BIOS cursor cannot go there
    int columns = machine.text_columns();
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        int at = column + static_cast<int>(i);
        if (at >= columns) break;
        // Characters left of the screen still use up cells: "ABC" at column -2 shows only C, in
        // column 0.
        if (at < 0) continue;
        machine.set_cursor(row, at);
        machine.teletype(static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(colour));
    }
}

}  // namespace tvx
