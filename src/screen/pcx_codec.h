// The PCX picture of a plot (ZSoft Paintbrush, version 5, run-length
// encoded), written by the plots and read back by the report: a 128-byte
// header, then the 200 scan lines of the mode-4 page top row first, each the
// 80 display bytes of that row as they lie in memory. Each line is encoded
// on its own: a run of 2 to 63 equal bytes becomes C0h + n and the byte, a
// single byte below C0h stays as it is and a single byte from C0h up is
// escaped as C1h and the byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

inline constexpr int kPcxHeaderBytes = 128;
inline constexpr int kPcxBytesPerLine = 80;
inline constexpr int kPcxScanLines = 200;

using PcxHeader = std::array<std::uint8_t, kPcxHeaderBytes>;

// The header of a 320x200 picture in four colours, two bits a pixel in one
// plane, saved with this CGA colour-select value: its background in the
// colour map's byte 0, its palette and intensity bits in bits 6 and 5 of
// byte 3.
PcxHeader pcx_header(std::uint8_t colour_select);

// Appends the encoding of one scan line's kPcxBytesPerLine bytes.
void pcx_encode_line(const std::uint8_t* line, std::vector<std::uint8_t>& out);

// A picture read back: its scan lines' bytes (kPcxBytesPerLine of each,
// kPcxScanLines of them, top first) and the colour select its header holds.
struct PcxScanLines {
    std::vector<std::uint8_t> bytes;
    std::uint8_t colour_select = 0;
};

// Decodes a whole file. False, with the reason, when the bytes are not a
// whole picture of the kind the plots save.
bool pcx_decode(std::string_view file, PcxScanLines& picture, std::string& problem);

}  // namespace tvx
