// The dot-matrix dump prints 4 pixel rows per pass of the 8 pins: pixel row
// j of the pass uses the pin pair C0h >> 2j, and every pixel becomes a cell
// of 5 dot columns in quadruple density (240 dots per inch), so the 320
// pixels take 1,600 columns behind the left margin.
#include <cstring>
#include <memory>
#include <new>

#include "screen/dump_support.h"
#include "screen/printer_dump.h"

namespace tvx {
namespace {

constexpr int kLineBufferBytes = 1920;  // 8 inches at 240 dots per inch
constexpr int kCellColumns = 5;
constexpr int kPictureColumns = kGraphicsWidth * kCellColumns;
constexpr int kPassRows = 4;
constexpr int kPasses = kGraphicsHeight / kPassRows;
constexpr int kQuadrupleDensity = 3;
constexpr std::uint8_t kPinPairs[kPassRows] = {0xC0, 0x30, 0x0C, 0x03};  // top pin in bit 7

// Adds the dots of one pixel's colour into its 5 columns; m is its pin pair.
void add_cell(std::uint8_t* cell, int colour, std::uint8_t m) {
    auto upper = static_cast<std::uint8_t>(2 * m / 3);
    auto lower = static_cast<std::uint8_t>(m / 3);
    switch (colour) {
        case 1:  // solid: both pins in every column
            for (int i = 0; i < kCellColumns; ++i)
                cell[i] |= m;
            break;
        case 2:  // lighter: the lower pin in every other column
            cell[0] |= lower;
            cell[2] |= lower;
            cell[4] |= lower;
            break;
        case 3:  // lightest: two dots on a diagonal
            cell[1] |= lower;
            cell[2] |= upper;
            break;
        default:
            break;
    }
}

// Fills the line buffer with pass p; false when Esc stopped it.
bool fill_pass(Machine& machine, std::uint8_t* line, int left_margin, int pass) {
    std::memset(line, 0, kLineBufferBytes);
    for (int x = 0; x < kGraphicsWidth; ++x) {
        for (int j = 0; j < kPassRows; ++j) {
            if (stop_key_pressed(machine)) return false;
            int colour = machine.pixel(x, kPassRows * pass + j);
            add_cell(line + left_margin + kCellColumns * x, colour, kPinPairs[j]);
        }
    }
    return true;
}

}  // namespace

int dot_matrix_dump(Machine& machine, int kind, int density, int left_margin, int blank_lines,
                    int colours) {
    if (kind < kPrinterEpson || kind > kPrinterOkidata || density != kQuadrupleDensity ||
        colours != 0 || left_margin < 0 || left_margin > kLineBufferBytes - kPictureColumns) {
        return kDumpUnsupportedArguments;
    }
    if (!dump_has_layout(machine)) return kDumpUnsupportedMode;
    std::unique_ptr<std::uint8_t[]> line(new (std::nothrow) std::uint8_t[kLineBufferBytes]);
    if (!line) return kDumpNoMemory;
    // The Okidata key prints through the Microline's Epson FX emulation, so
    // it gets the Epson stream; only the IBM printer needs ESC 2 to apply
    // the line spacing and a closing sequence to restore it.
    bool ibm = kind == kPrinterIbmGraphics;

    send_bytes(machine, {kEscByte, 'A', 0x08});  // line spacing 8/72 inch
    for (int i = 0; i < blank_lines; ++i)
        send_bytes(machine, {'\n', '\r'});
    int columns = left_margin + kPictureColumns;
    bool stopped = false;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (!fill_pass(machine, line.get(), left_margin, pass)) {
            stopped = true;
            break;
        }
        // quadruple-density bit image of `columns` columns, low byte first
        send_bytes(machine, {kEscByte, 'Z', columns & 0xFF, columns >> 8});
        for (int i = 0; i < columns; ++i)
            send_byte(machine, line[i]);
        send_byte(machine, '\r');
        if (ibm) send_bytes(machine, {kEscByte, '2'});
        send_byte(machine, '\n');
    }
    if (ibm) send_bytes(machine, {kEscByte, 'A', 0x0C, kEscByte, '2'});  // back to 1/6-inch spacing
    return stopped ? kDumpStopped : 0;
}

}  // namespace tvx
