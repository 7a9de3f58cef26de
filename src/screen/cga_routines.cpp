// The CGA mode-4 pixel: one read-modify-write of its byte through a table
// of masks and colour bits.
#include <array>
#include <cstdint>

#include "pc/machine.h"
#include "screen/graphics.h"
#include "screen/pixels.h"

namespace tvx {
namespace {

struct PixelBits {
    std::uint8_t mask;                 // keeps the three other pixels of the byte
    std::array<std::uint8_t, 4> bits;  // colours 0..3 at this position
};

// One row per position x mod 4, one column per colour.
constexpr std::array<PixelBits, 4> kPixelTable = {{
    {0x3F, {0x00, 0x40, 0x80, 0xC0}},  // bits 7-6
    {0xCF, {0x00, 0x10, 0x20, 0x30}},  // bits 5-4
    {0xF3, {0x00, 0x04, 0x08, 0x0C}},  // bits 3-2
    {0xFC, {0x00, 0x01, 0x02, 0x03}},  // bits 1-0
}};

bool outside_clip(const Graphics& graphics, int x, int y) {
    const Rect& clip = graphics.clip_rect;
    return graphics.clip != 0 && (x < clip.x1 || x > clip.x2 || y < clip.y1 || y > clip.y2);
}

void cga_put_pixel(Graphics& graphics, int x, int y, int colour) {
    if (outside_clip(graphics, x, y)) return;
    if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) return;
    int mode = graphics.machine.video_mode();
    if (mode != 4 && mode != 5) return;  // other modes lay the page out otherwise
    std::uint8_t& byte = graphics.machine.graphics_page()[mode4_byte_offset(x, y)];
    const PixelBits& entry = kPixelTable[x & 3];
    byte = static_cast<std::uint8_t>((byte & entry.mask) | entry.bits[colour & 3]);
}

constexpr DisplayRoutines kCgaRoutines = {cga_put_pixel, kMode4BytesPerRow};

}  // namespace

void select_cga_routines(Graphics& graphics) {
    graphics.routines = &kCgaRoutines;
}

void put_pixel(Graphics& graphics, int x, int y, int colour) {
    if (graphics.routines != nullptr) graphics.routines->put_pixel(graphics, x, y, colour);
}

}  // namespace tvx
