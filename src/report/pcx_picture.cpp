/*
 * Turns a saved plot's bytes into one colour number per pixel and the four colours to show them
 * in. The header is checked first, because the body is decoded to a fixed size of 80 bytes for
 * each of 200 lines. Runs are expanded into one buffer, and each byte of it is then split into
 * four pixels.
 */
#include "report/pcx_picture.h"

#include "pc/machine.h"

namespace tvx {
namespace {

constexpr std::size_t kHeaderBytes = 128;
constexpr int kBytesPerLine = 80;

// The casts stop a byte above 0x7F from widening to a negative number where char is signed. 0x3F
// 0x01 reads as 319. The caller keeps at + 1 within the bytes.
int le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

}  // namespace

bool read_pcx_picture(std::string_view bytes, FourColourPicture& picture, std::string& problem) {
    if (bytes.size() < kHeaderBytes || bytes[0] != 0x0A) {
        problem = "it is not a PCX picture";
        return false;
    }
    if (bytes[2] != 1 || bytes[3] != 2 || bytes[65] != 1 || le16(bytes, 4) != 0 ||
        le16(bytes, 6) != 0 || le16(bytes, 8) != kGraphicsWidth - 1 ||
        le16(bytes, 10) != kGraphicsHeight - 1 || le16(bytes, 66) != kBytesPerLine) {
        problem = "it is not a 320x200 four-colour PCX picture, as the plots save";
        return false;
    }
    // the colour select the picture was saved with: background, palette, intensity
    auto colour_select =
        static_cast<std::uint8_t>((bytes[16] & 0x0F) | ((bytes[19] >> 5) & 3) << 4);
    // Byte 16 gives bits 0-3, and bits 5-6 of byte 19 become bits 4-5: 0x01 and 0x60 make 0x31.
    std::array<int, 4> pc_colours = graphics_pc_colours(4, colour_select);
    for (int i = 0; i < 4; ++i)
        picture.colours[i] = kCgaColours[pc_colours[i] & 15];

    std::vector<std::uint8_t> lines;
    lines.reserve(static_cast<std::size_t>(kBytesPerLine) * kGraphicsHeight);
    std::size_t total = static_cast<std::size_t>(kBytesPerLine) * kGraphicsHeight;
    std::size_t at = kHeaderBytes;
    while (lines.size() < total) {
        if (at >= bytes.size()) {
            problem = "it ends before its 200 scan lines";
            return false;
        }
        auto byte = static_cast<std::uint8_t>(bytes[at++]);
        std::size_t count = 1;
        // Both top bits set mark a run: 0xC5 0xAA stands for five bytes of 0xAA.
        if (byte >= 0xC0) {
            count = byte & 0x3F;
            if (at >= bytes.size()) {
                problem = "it ends before its 200 scan lines";
                return false;
            }
            byte = static_cast<std::uint8_t>(bytes[at++]);
        }
        // A run that goes past the last line is cut, so the buffer ends at exactly the total.
        if (lines.size() + count > total) count = total - lines.size();
        lines.insert(lines.end(), count, byte);
    }
    picture.pixels.assign(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight, 0);
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            std::uint8_t byte = lines[static_cast<std::size_t>(y) * kBytesPerLine + x / 4];
            // The leftmost pixel sits in the top two bits: 0x1B gives 0, 1, 2, 3.
            picture.pixels[static_cast<std::size_t>(y) * kGraphicsWidth + x] =
                static_cast<std::uint8_t>((byte >> (6 - 2 * (x % 4))) & 3);
        }
    }
    return true;
}

}  // namespace tvx
