#include "terminal/colour_map.h"

#include <gtest/gtest.h>

#include "pc/cga_colours.h"
#include "pc/machine.h"
#include "terminal/cell_output.h"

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
    CellLook window = text_cell_look(U'x', make_attr(7, 1), ColourDepth::k256);
    EXPECT_EQ(window.foreground, 248);
    EXPECT_EQ(window.background, 19);
    EXPECT_FALSE(window.bold);
}

TEST(ColourMap, SixteenColoursUseTheBasicOnesWithBrightForegrounds) {
    // PC order (blue first) against the terminal's (red first)
    const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(terminal_colour(colour, ColourDepth::kSixteen), expected[colour]) << colour;
    CellLook yellow = text_cell_look(U'x', make_attr(14, 1), ColourDepth::kSixteen);
    EXPECT_FALSE(yellow.bold);
    EXPECT_EQ(yellow.foreground, 11);
    EXPECT_EQ(yellow.background, 4);
}

TEST(ColourMap, EightColoursShowBrightForegroundsInBold) {
    CellLook dark = text_cell_look(U'x', make_attr(6, 1), ColourDepth::kEight);
    CellLook bright = text_cell_look(U'x', make_attr(14, 1), ColourDepth::kEight);
    EXPECT_EQ(dark.foreground, bright.foreground);
    EXPECT_FALSE(dark.bold);
    EXPECT_TRUE(bright.bold);
    // the window shadow: dark grey on black is bold black on black
    CellLook shadow = text_cell_look(U'x', make_attr(8, 0), ColourDepth::kEight);
    EXPECT_TRUE(shadow.bold);
    EXPECT_EQ(shadow.foreground, 0);
    EXPECT_EQ(shadow.background, 0);
}

TEST(ColourMap, BlinkBitBlinksAndMonochromeUsesInverseVideo) {
    EXPECT_TRUE(text_cell_look(U'x', make_attr(16 + 15, 4), ColourDepth::k256).blink);
    EXPECT_FALSE(text_cell_look(U'x', make_attr(15, 4), ColourDepth::k256).blink);
    CellLook highlight = text_cell_look(U'x', make_attr(0, 7), ColourDepth::kMonochrome);
    EXPECT_TRUE(highlight.reverse);
    EXPECT_EQ(highlight.foreground, -1);
    EXPECT_EQ(highlight.background, -1);
    EXPECT_FALSE(text_cell_look(U'x', make_attr(7, 1), ColourDepth::kMonochrome).reverse);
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
        GraphicsLooks looks =
            graphics_looks(graphics_pc_colours(c.mode, c.colour_select), ColourDepth::k256);
        EXPECT_EQ(looks.colour[0], 16);  // black, whatever the background register says
        for (int colour = 1; colour <= 3; ++colour) {
            EXPECT_EQ(looks.colour[colour],
                      terminal_colour(c.pc_colours[colour - 1], ColourDepth::k256));
        }
    }
    // intense colours in bold where only eight colours are
    GraphicsLooks eight = graphics_looks(graphics_pc_colours(4, 0x30), ColourDepth::kEight);
    EXPECT_TRUE(eight.bold[1] && eight.bold[2] && eight.bold[3]);
    EXPECT_FALSE(eight.bold[0]);
}

}  // namespace
}  // namespace tvx
