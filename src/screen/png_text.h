// Text chunks of a PNG file (tEXt: a keyword and its text), put into the
// PNG copy of a saved plot and read back from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct PngText {
    std::string keyword;  // 1 to 79 characters
    std::string text;
};

// The PNG with the texts as tEXt chunks after its header chunk; the bytes
// as they stand when they do not begin as a PNG does.
std::vector<std::uint8_t> with_png_text(std::vector<std::uint8_t> png,
                                        const std::vector<PngText>& texts);

struct PngFacts {
    int width = 0, height = 0;
    std::vector<PngText> texts;
};

// The size and the tEXt chunks of a PNG file. False, with the reason, when
// the bytes are not a PNG's signature and chunks, each whole with its
// checksum, up to the end chunk.
bool read_png_facts(std::string_view bytes, PngFacts& facts, std::string& problem);

}  // namespace tvx
