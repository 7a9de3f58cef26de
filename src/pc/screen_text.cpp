/*
 * Reads the machine's cells into strings, turning CP437 characters into UTF-8 or attributes into
 * hex digits. The machine is only read.
 */
#include "pc/screen_text.h"

#include "pc/cp437.h"
#include "pc/machine.h"

namespace tvx {

std::string screen_row(const Machine& machine, int row) {
    std::string text;
    int last = kScreenCols - 1;
    // Only the space character is trimmed, whatever its attribute; a blank row leaves last at -1
    // and gives an empty string.
    while (last >= 0 && machine.cell(row, last).ch == ' ')
        --last;
    for (int col = 0; col <= last; ++col)
        text += utf8_encode(cp437_to_unicode(machine.cell(row, col).ch));
    return text;
}

std::string screen_text(const Machine& machine) {
    std::string text;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenCols; ++col)
            text += utf8_encode(cp437_to_unicode(machine.cell(row, col).ch));
        text += '\n';
    }
    return text;
}

std::string screen_attributes(const Machine& machine) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (int plane = 0; plane < 2; ++plane) {
        for (int row = 0; row < kScreenRows; ++row) {
            for (int col = 0; col < kScreenCols; ++col) {
                std::uint8_t attr = machine.cell(row, col).attr;
                // Attribute 0x1E puts E in the first block and 1 in the second.
                text += plane == 0 ? kHex[attr & 15] : kHex[attr >> 4];
            }
            text += '\n';
        }
        if (plane == 0) text += '\n';
    }
    return text;
}

}  // namespace tvx
