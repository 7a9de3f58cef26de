// The PCL dump sends the screen as raster graphics at 100 dots per inch:
// every pixel becomes 2 dots across and every screen row 2 raster rows, so
// a row is 80 image bytes (four pixels a byte, like the display memory)
// behind the left margin's zero bytes. Each raster row is sent only as far
// as its last dot.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "screen/dump_support.h"
#include "screen/printer_dump.h"

namespace tvx {
namespace {

constexpr int kRowBufferBytes = 400;
constexpr int kImageBytes = kGraphicsWidth / 4;
constexpr int kRasterMode100Dpi = 6;

void send_number_command(Machine& machine, const char* prefix, int number, char final) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number);
    send_byte(machine, kEscByte);
    send_text(machine, prefix);
    send_text(machine, digits);
    send_byte(machine, final);
}

// One raster row: start graphics at the left edge, the row's bytes, end graphics.
void send_raster_row(Machine& machine, const std::uint8_t* bytes, int count) {
    send_number_command(machine, "*r", 0, 'A');
    send_number_command(machine, "*b", count, 'W');
    for (int i = 0; i < count; ++i)
        send_byte(machine, bytes[i]);
    send_bytes(machine, {kEscByte, '*', 'r', 'B'});
}

// The dots of one pixel whose bit pair is m: the right-hand dot is m / 3.
std::uint8_t pixel_dots(int colour, std::uint8_t m, int y) {
    switch (colour) {
        case 1:
            return m;
        case 2:
            return static_cast<std::uint8_t>(m / 3);
        case 3:  // alternates by row: like colour 2 on even rows, like colour 1 on odd
            return (y & 1) != 0 ? m : static_cast<std::uint8_t>(m / 3);
        default:
            return 0;
    }
}

// Fills the buffer with screen row y; returns the count of bytes up to the
// last one with a dot, or -1 when Esc stopped it.
int fill_row(Machine& machine, std::uint8_t* row, int margin_bytes, int y) {
    std::memset(row, 0, kRowBufferBytes);
    int count = 0;
    for (int b = 0; b < kImageBytes; ++b) {
        std::uint8_t& byte = row[margin_bytes + b];
        for (int k = 0; k < 4; ++k) {
            if (stop_key_pressed(machine)) return -1;
            auto m = static_cast<std::uint8_t>(0xC0 >> (2 * k));
            byte |= pixel_dots(machine.pixel(4 * b + k, y), m, y);
        }
        if (byte != 0) count = margin_bytes + b + 1;
    }
    return count;
}

}  // namespace

int pcl_dump(Machine& machine, int mode, int left_margin, int top_margin, int reset, int copies) {
    int margin_bytes = left_margin / 8;
    if (mode != kRasterMode100Dpi || left_margin < 0 ||
        margin_bytes > kRowBufferBytes - kImageBytes || top_margin < 0 || copies < 1) {
        return kDumpUnsupportedArguments;
    }
    if (!dump_has_layout(machine)) return kDumpUnsupportedMode;
    send_number_command(machine, "*t", 100, 'R');  // 100 dots per inch
    std::unique_ptr<std::uint8_t[]> row(new (std::nothrow) std::uint8_t[kRowBufferBytes]);
    if (!row) return kDumpNoMemory;

    const std::uint8_t blank = 0;
    for (int i = 0; i < top_margin; ++i)
        send_raster_row(machine, &blank, 1);
    for (int y = 0; y < kGraphicsHeight; ++y) {
        int count = fill_row(machine, row.get(), margin_bytes, y);
        if (count < 0) {
            // stopped: end raster graphics and reset, which ejects the page
            send_bytes(machine, {kEscByte, '*', 'r', 'B', kEscByte, 'E'});
            return kDumpStopped;
        }
        send_raster_row(machine, row.get(), count);
        send_raster_row(machine, row.get(), count);
    }
    send_number_command(machine, "&l", copies, 'X');
    send_bytes(machine, {kEscByte, '*', 'r', 'B'});
    if (reset != 0) send_bytes(machine, {kEscByte, 'E'});
    return 0;
}

}  // namespace tvx
