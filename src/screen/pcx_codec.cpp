/*
 * Converts between rows of display bytes and the run-length-coded bytes of a picture file. On the
 * way out, the header is built once and each row is then appended to the caller's vector by its
 * own call. On the way back, one call checks the header and expands the runs behind it into a
 * single block of 16,000 bytes. Both directions share the constants and offsets below, so changing
 * one alters what is written and what is accepted alike.
 */
#include "screen/pcx_codec.h"

#include "pc/machine.h"

namespace tvx {
namespace {

constexpr std::uint8_t kManufacturer = 0x0A;  // ZSoft
constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kRunLengthEncoded = 1;
constexpr std::uint8_t kBitsPerPixel = 2;
constexpr std::uint8_t kPlanes = 1;
// A count shares its byte with the two flag bits, which leaves six bits: C0h + 63 = FFh.
constexpr int kLongestRun = 63;
constexpr std::uint8_t kRunFlag = 0xC0;

// Offsets in the header.
constexpr int kEncodingAt = 2, kBitsAt = 3, kWindowAt = 4, kResolutionAt = 12;
constexpr int kColourMapAt = 16, kPlanesAt = 65, kBytesPerLineAt = 66;

void put_le16(PcxHeader& header, int offset, int value) {
    header[offset] = static_cast<std::uint8_t>(value & 0xFF);
    header[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// The casts keep a char of 80h or more from being sign-extended; bytes 3Fh 01h give 319. Both
// bytes must lie inside the view.
int le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

// The count must be 1 to 63, since 64 would wrap the sum to 0.
void put_run(std::vector<std::uint8_t>& out, std::uint8_t value, int count) {
    if (count == 1 && value < kRunFlag) {
        out.push_back(value);
        return;
    }
    out.push_back(static_cast<std::uint8_t>(kRunFlag + count));
    out.push_back(value);
}

}  // namespace

PcxHeader pcx_header(std::uint8_t colour_select) {
    PcxHeader header{};
    header[0] = kManufacturer;
    header[1] = kVersion;
    header[kEncodingAt] = kRunLengthEncoded;
    header[kBitsAt] = kBitsPerPixel;
    put_le16(header, kWindowAt, 0);
    put_le16(header, kWindowAt + 2, 0);
    // The window's corners are inclusive, hence 319 and 199.
    put_le16(header, kWindowAt + 4, kGraphicsWidth - 1);
    put_le16(header, kWindowAt + 6, kGraphicsHeight - 1);
    put_le16(header, kResolutionAt, kGraphicsWidth);
    put_le16(header, kResolutionAt + 2, kGraphicsHeight);
    // colour map: the background, then the palette bit in bit 6 and the intensity bit in bit 5
    header[kColourMapAt] = static_cast<std::uint8_t>(colour_select & 0x0F);
    // For example, 20h becomes 2 and then 40h, while 10h becomes 20h.
    header[kColourMapAt + 3] = static_cast<std::uint8_t>(((colour_select & 0x30) >> 4) << 5);
    header[kPlanesAt] = kPlanes;
    put_le16(header, kBytesPerLineAt, kPcxBytesPerLine);
    return header;
}

// Runs never continue into the next line.
void pcx_encode_line(const std::uint8_t* line, std::vector<std::uint8_t>& out) {
    std::uint8_t value = line[0];
    int count = 1;
    for (int i = 1; i < kPcxBytesPerLine; ++i) {
        // A full run is closed even if the value goes on: 80 equal bytes become runs of 63 and 17,
        // so FFh and D1h, each followed by the value.
        if (line[i] == value && count < kLongestRun) {
            ++count;
            continue;
        }
        put_run(out, value, count);
        value = line[i];
        count = 1;
    }
    // The last run is still open when the loop ends.
    put_run(out, value, count);
}

bool pcx_decode(std::string_view file, PcxScanLines& picture, std::string& problem) {
    // The size test comes first because the header is then read at fixed offsets.
    if (file.size() < static_cast<std::size_t>(kPcxHeaderBytes) || file[0] != kManufacturer) {
        problem = "it is not a PCX picture";
        return false;
    }
    if (file[kEncodingAt] != kRunLengthEncoded || file[kBitsAt] != kBitsPerPixel ||
        file[kPlanesAt] != kPlanes || le16(file, kWindowAt) != 0 ||
        le16(file, kWindowAt + 2) != 0 || le16(file, kWindowAt + 4) != kGraphicsWidth - 1 ||
        le16(file, kWindowAt + 6) != kGraphicsHeight - 1 ||
        le16(file, kBytesPerLineAt) != kPcxBytesPerLine) {
        problem = "it is not a 320x200 four-colour PCX picture, as the plots save";
        return false;
    }
    // the colour select the picture was saved with: background, palette, intensity
    picture.colour_select = static_cast<std::uint8_t>((file[kColourMapAt] & 0x0F) |
                                                      ((file[kColourMapAt + 3] >> 5) & 3) << 4);
    // A failure from here on leaves the colour select set and the bytes incomplete.
    std::vector<std::uint8_t>& lines = picture.bytes;
    std::size_t total = static_cast<std::size_t>(kPcxBytesPerLine) * kPcxScanLines;
    lines.clear();
    lines.reserve(total);
    std::size_t at = kPcxHeaderBytes;
    while (lines.size() < total) {
        if (at >= file.size()) {
            problem = "it ends before its 200 scan lines";
            return false;
        }
        auto byte = static_cast<std::uint8_t>(file[at++]);
        std::size_t count = 1;
        if (byte >= kRunFlag) {
            // C0h gives a count of 0: it adds nothing, but its two bytes are consumed, so the loop
            // still advances.
            count = byte & 0x3F;
            if (at >= file.size()) {
                problem = "it ends before its 200 scan lines";
                return false;
            }
            byte = static_cast<std::uint8_t>(file[at++]);
        }
        // Trims a run that would pass the last scan line; bytes left in the file after that are
        // ignored.
        if (lines.size() + count > total) count = total - lines.size();
        lines.insert(lines.end(), count, byte);
    }
    return true;
}

}  // namespace tvx
