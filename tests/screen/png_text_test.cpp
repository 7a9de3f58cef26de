// The text chunks that a saved plot's PNG copy carries.
#include "screen/png_text.h"

#include <gtest/gtest.h>

#include "screen/png_copy.h"
#include "support/png_pixels.h"

namespace tvx {
namespace {

// Gives 320 by 200 palette indices, one byte per pixel. The index i % 7 % 4 runs 0, 1, 2, 3, 0, 1,
// 2 and repeats, so all four colours occur, and since 320 is not a multiple of 7 each row starts
// at another point of the pattern.
std::vector<std::uint8_t> picture() {
    std::vector<std::uint8_t> pixels(320 * 200);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i % 7 % 4);
    return four_colour_png(pixels,
                           {Rgb{0, 0, 0}, Rgb{0, 170, 170}, Rgb{170, 0, 170}, Rgb{170, 170, 170}});
}

TEST(PngText, TheTextsGoInAndComeBackAndThePictureStays) {
    std::vector<std::uint8_t> plain = picture();
    const std::vector<PngText> kTexts = {{"Title", "Cumulative Capability Curves"},
                                         {"TolVanex output file", "diameter.out"},
                                         {"TolVanex output bytes", "1793"}};
    std::vector<std::uint8_t> tagged = with_png_text(plain, kTexts);
    std::string bytes(tagged.begin(), tagged.end());
    PngFacts facts;
    std::string problem;
    ASSERT_TRUE(read_png_facts(bytes, facts, problem)) << problem;
    EXPECT_EQ(facts.width, 320);
    EXPECT_EQ(facts.height, 200);
    ASSERT_EQ(facts.texts.size(), kTexts.size());
    for (std::size_t k = 0; k < kTexts.size(); ++k) {
        EXPECT_EQ(facts.texts[k].keyword, kTexts[k].keyword);
        EXPECT_EQ(facts.texts[k].text, kTexts[k].text);
    }
    // Compares decoded pixels, not file bytes, because the added chunks make the two files differ.
    EXPECT_EQ(testing::read_png(tagged).rgb, testing::read_png(plain).rgb);
}

TEST(PngText, ADamagedFileIsTold) {
    std::vector<std::uint8_t> tagged = with_png_text(picture(), {{"Title", "x"}});
    std::string bytes(tagged.begin(), tagged.end());
    struct Case {
        std::string bytes;
        const char* problem;
    };
    std::string flipped = bytes;
    // The 8-byte signature and the 25-byte IHDR chunk put the next chunk at offset 33 and its data
    // at 41, so byte 45 is the "e" of "Title". Lengths stay intact, and only the checksum can
    // tell.
    flipped[45] ^= 1;  // inside the text chunk
    // Cutting 20 bytes takes the 12-byte IEND chunk and 8 bytes of the chunk before it, so the
    // file does not end on a chunk boundary.
    const Case kCases[] = {
        {"GIF89a and more bytes than a header", "it is not a PNG file"},
        {bytes.substr(0, bytes.size() - 20), "it ends inside a chunk"},
        {flipped, "a chunk's checksum does not match it"},
    };
    for (const Case& c : kCases) {
        PngFacts facts;
        std::string problem;
        EXPECT_FALSE(read_png_facts(c.bytes, facts, problem));
        EXPECT_EQ(problem, c.problem);
    }
    // what is not a PNG gets no chunk
    std::vector<std::uint8_t> other = {'G', 'I', 'F'};
    EXPECT_EQ(with_png_text(other, {{"Title", "x"}}), other);
}

}  // namespace
}  // namespace tvx
