#include "terminal/colour_map.h"

#include <gtest/gtest.h>

#include <set>

#include "pc/machine.h"

namespace tvx {
namespace {

TEST(ColourMap, DepthFollowsTheTerminalsColoursAndPairs) {
    EXPECT_EQ(colour_depth_for(256, 65536), ColourDepth::k256);
    EXPECT_EQ(colour_depth_for(256, 64), ColourDepth::kEight);  // too few pairs for 16 x 8
    EXPECT_EQ(colour_depth_for(16, 256), ColourDepth::kSixteen);
    EXPECT_EQ(colour_depth_for(8, 64), ColourDepth::kEight);
    EXPECT_EQ(colour_depth_for(-1, -1), ColourDepth::kMonochrome);
    EXPECT_EQ(colour_depth_for(2, 1), ColourDepth::kMonochrome);
}

TEST(ColourMap, TwoHundredFiftySixColoursUseFixedIndicesNearThePcs) {
    // outside 0..15, which a terminal theme may redefine
    const short expected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                240, 63, 83, 87, 203, 207, 227, 231};
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(terminal_colour(colour, ColourDepth::k256), expected[colour]) << colour;
    // light grey on blue, the windows' colours
    CellColour window = cell_colour(make_attr(7, 1), ColourDepth::k256, 65536);
    std::set<short> seen;
    for (const ColourPair& pair : colour_pairs(ColourDepth::k256, 65536)) {
        EXPECT_TRUE(seen.insert(pair.pair).second);
        if (pair.pair != window.pair) continue;
        EXPECT_EQ(pair.foreground, 248);
        EXPECT_EQ(pair.background, 19);
    }
    EXPECT_EQ(seen.size(), 128u);
    EXPECT_FALSE(window.bold);
}

TEST(ColourMap, SixteenColoursUseTheBasicOnesWithBrightForegrounds) {
    // PC order (blue first) against the terminal's (red first)
    const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(terminal_colour(colour, ColourDepth::kSixteen), expected[colour]) << colour;
    CellColour yellow = cell_colour(make_attr(14, 1), ColourDepth::kSixteen, 256);
    EXPECT_FALSE(yellow.bold);
    EXPECT_NE(yellow.pair, cell_colour(make_attr(6, 1), ColourDepth::kSixteen, 256).pair);
}

TEST(ColourMap, EightColoursShowBrightForegroundsInBold) {
    CellColour dark = cell_colour(make_attr(6, 1), ColourDepth::kEight, 64);
    CellColour bright = cell_colour(make_attr(14, 1), ColourDepth::kEight, 64);
    EXPECT_EQ(dark.pair, bright.pair);
    EXPECT_FALSE(dark.bold);
    EXPECT_TRUE(bright.bold);
    // the window shadow: dark grey on black is bold black on black
    CellColour shadow = cell_colour(make_attr(8, 0), ColourDepth::kEight, 64);
    EXPECT_TRUE(shadow.bold);
    EXPECT_NE(shadow.pair, 0);
}

TEST(ColourMap, EveryPairNamedExistsOnATerminalOnePairShort) {
    std::set<short> defined;
    for (const ColourPair& pair : colour_pairs(ColourDepth::kEight, 64)) {
        EXPECT_LT(pair.pair, 64);
        defined.insert(pair.pair);
    }
    for (int attr = 0; attr < 256; ++attr) {
        CellColour colour = cell_colour(static_cast<std::uint8_t>(attr), ColourDepth::kEight, 64);
        EXPECT_TRUE(colour.pair == 0 || defined.count(colour.pair)) << std::hex << attr;
    }
    // grey on grey, the one left out, keeps its background
    CellColour grey = cell_colour(make_attr(7, 7), ColourDepth::kEight, 64);
    EXPECT_EQ(grey.pair, cell_colour(make_attr(0, 7), ColourDepth::kEight, 64).pair);
}

TEST(ColourMap, BlinkBitBlinksAndMonochromeUsesInverseVideo) {
    EXPECT_TRUE(cell_colour(make_attr(16 + 15, 4), ColourDepth::k256, 65536).blink);
    EXPECT_FALSE(cell_colour(make_attr(15, 4), ColourDepth::k256, 65536).blink);
    CellColour highlight = cell_colour(make_attr(0, 7), ColourDepth::kMonochrome, 0);
    EXPECT_TRUE(highlight.reverse);
    EXPECT_EQ(highlight.pair, 0);
    EXPECT_FALSE(cell_colour(make_attr(7, 1), ColourDepth::kMonochrome, 0).reverse);
    EXPECT_TRUE(colour_pairs(ColourDepth::kMonochrome, 0).empty());
}

TEST(ColourMap, GraphicsColoursFollowThePaletteOnBlack) {
    struct Case {
        std::uint8_t colour_select;
        int mode;
        int pc_colours[3];  // of graphics colours 1, 2, 3
    };
    const Case cases[] = {
        {0x20, 4, {3, 5, 7}},     // the plots: cyan, magenta, white (light grey)
        {0x30, 4, {11, 13, 15}},  // the same, intense
        {0x00, 4, {2, 4, 6}},     // green, red, brown
        {0x10, 4, {10, 12, 14}}, {0x00, 5, {3, 4, 7}},  // mode 5: cyan, red, white
        {0x10, 5, {11, 12, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "select " << int{c.colour_select} << " mode " << c.mode);
        EXPECT_EQ(graphics_colour_attr(0, c.colour_select, c.mode), make_attr(0, 0));
        for (int colour = 1; colour <= 3; ++colour) {
            EXPECT_EQ(graphics_colour_attr(colour, c.colour_select, c.mode),
                      make_attr(c.pc_colours[colour - 1], 0));
        }
    }
    // the plots' cyan on black is the text screen's: a fixed index on black
    CellColour cyan = cell_colour(graphics_colour_attr(1, 0x20, 4), ColourDepth::k256, 65536);
    for (const ColourPair& pair : colour_pairs(ColourDepth::k256, 65536)) {
        if (pair.pair != cyan.pair) continue;
        EXPECT_EQ(pair.foreground, 37);
        EXPECT_EQ(pair.background, 16);
    }
}

}  // namespace
}  // namespace tvx
