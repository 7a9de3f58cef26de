// The PCX codec that the plots' writer and the report's reader share: what
// it encodes it decodes again, and what is not a whole picture of the
// plots' kind is refused with the reason.
#include "screen/pcx_codec.h"

#include <gtest/gtest.h>

#include <random>

namespace tvx {
namespace {

std::string encoded_file(const std::vector<std::uint8_t>& lines, std::uint8_t colour_select) {
    PcxHeader header = pcx_header(colour_select);
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    for (int y = 0; y < kPcxScanLines; ++y)
        pcx_encode_line(&lines[static_cast<std::size_t>(y) * kPcxBytesPerLine], bytes);
    return std::string(bytes.begin(), bytes.end());
}

TEST(PcxCodec, WhatIsEncodedDecodesAgain) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> lines(static_cast<std::size_t>(kPcxBytesPerLine) * kPcxScanLines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // runs of every length, longer than one code holds too, and bytes from C0h up
        if (i % kPcxBytesPerLine == 0 || random() % 3 == 0)
            lines[i] = static_cast<std::uint8_t>(random() % 2 ? 0xC0 + random() % 64 : random());
        else
            lines[i] = lines[i - 1];
    }
    std::fill_n(lines.begin(), kPcxBytesPerLine, 0xFF);  // one byte a whole line: 63 and 17
    for (std::uint8_t colour_select : {0x20, 0x3F, 0x05, 0x10}) {
        PcxScanLines decoded;
        std::string problem;
        ASSERT_TRUE(pcx_decode(encoded_file(lines, colour_select), decoded, problem)) << problem;
        EXPECT_EQ(decoded.bytes, lines);
        EXPECT_EQ(decoded.colour_select, colour_select & 0x3F);
    }
}

TEST(PcxCodec, ALineIsEncodedOnItsOwn) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> line(kPcxBytesPerLine, 0x00);
    line[79] = 0xC5;  // a single byte from C0h up: escaped
    pcx_encode_line(line.data(), out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0xFF, 0x00, 0xD0, 0x00, 0xC1, 0xC5}));
}

TEST(PcxCodec, WhatIsNotAWholePictureIsRefused) {
    std::vector<std::uint8_t> lines(static_cast<std::size_t>(kPcxBytesPerLine) * kPcxScanLines);
    std::string whole = encoded_file(lines, 0x20);
    std::string other_size = whole;
    other_size[8] = 0x7F;  // 640 pixels wide
    const struct {
        std::string file;
        const char* problem;
    } cases[] = {
        {"GIF89a", "it is not a PCX picture"},
        {other_size, "it is not a 320x200 four-colour PCX picture, as the plots save"},
        {whole.substr(0, whole.size() - 1), "it ends before its 200 scan lines"},
        {whole.substr(0, kPcxHeaderBytes), "it ends before its 200 scan lines"},
    };
    for (const auto& c : cases) {
        PcxScanLines decoded;
        std::string problem;
        EXPECT_FALSE(pcx_decode(c.file, decoded, problem));
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
}  // namespace tvx
