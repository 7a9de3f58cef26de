#include "terminal/sixel_image.h"

#include <gtest/gtest.h>

#include <random>

#include "screen/graphics.h"
#include "screen/graphics_mode.h"
#include "screen/lines.h"
#include "screen/plot_text.h"
#include "support/sixel_decoder.h"
#include "terminal/graphics_output.h"
#include "terminal/terminal_queries.h"

namespace tvx {
namespace {

using testing::paint;
using testing::sixel_pictures;

// The plots' colours as the PNG copy has them: black, cyan, magenta, the CGA's white.
const std::array<Rgb, 4> kPlotColours = {
    {kCgaColours[0], kCgaColours[3], kCgaColours[5], kCgaColours[7]}};

TEST(SixelLayout, LargestFactorThatFitsAboveTheLastRowCentred) {
    struct Case {
        int lines, columns, cell_width, cell_height;
        int factor, top, left;  // factor 0: no image fits
        SixelLimit limit{};     // the terminal's largest image
    };
    const Case cases[] = {
        {25, 80, 10, 20, 2, 2, 8},  // 800x500: 640x400 on rows 2..21, columns 8..71
        {25, 80, 8, 16, 1, 6, 20},  // 640x400, but the last row stays free
        {26, 80, 8, 16, 2, 0, 0},   // now it fits: rows 0..24
        {50, 160, 9, 18, 4, 2, 8},  // 1440x900: 1280x800 in 143 columns and 45 rows
        {30, 100, 7, 14, 2, 0, 4},  // 700x420: 640 wide, 400 tall on rows 0..28
        {10, 40, 8, 16, 0, 0, 0},   // 320x160: not even the page's own size
        {25, 80, 0, 0, 0, 0, 0},    // a cell size nobody told
        // xterm shows nothing of an image beyond 1000x1000: 960x600 in 1440x900
        {50, 160, 9, 18, 3, 8, 26, {1000, 1000}},
        {25, 80, 10, 20, 2, 2, 8, {1000, 1000}},  // no cap where the window is smaller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << "x" << c.lines << " of " << c.cell_width
                                          << "x" << c.cell_height);
        std::optional<SixelLayout> layout =
            sixel_layout(c.lines, c.columns, CellPixels{c.cell_width, c.cell_height}, c.limit);
        if (c.factor == 0) {
            EXPECT_FALSE(layout.has_value());
            continue;
        }
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->factor, c.factor);
        EXPECT_EQ(layout->top, c.top);
        EXPECT_EQ(layout->left, c.left);
        EXPECT_LT(layout->top + layout->rows(), c.lines);
        EXPECT_LE(layout->left + layout->columns(), c.columns);
    }
}

struct Sixel : ::testing::Test {
    Sixel() {
        set_video_mode(machine, 4, 2, 0);
        select_cga_routines(graphics);
        set_viewport(graphics, 0, 0, 319, 199);
    }
    // A page with every colour, lines at all slopes, text and single pixels.
    void draw_scene() {
        draw_line(graphics, 0, 0, 319, 199, 1);
        draw_line(graphics, 0, 199, 319, 0, 2);
        draw_line(graphics, 5, 100, 314, 103, 3);
        draw_dashed_line(graphics, 160, 0, 160, 199, 1);
        plot_text(machine, "Probability =  0.707", 3, 2, 1);
        std::mt19937 random(7);
        for (int i = 0; i < 300; ++i)
            machine.set_pixel(static_cast<int>(random() % 320), static_cast<int>(random() % 200),
                              static_cast<int>(random() % 4));
    }
    GraphicsPage page() const { return machine.graphics_page(); }
    Machine machine;
    Graphics graphics{machine};
};

TEST_F(Sixel, FrameDecodesToThePageScaledInItsColours) {
    draw_scene();
    for (int factor : {1, 2, 3}) {
        SCOPED_TRACE(factor);
        SixelLayout layout{factor, CellPixels{10, 20}, 1, 3};
        std::vector<testing::SixelPicture> pictures =
            sixel_pictures(sixel_frame(page(), kPlotColours, layout));
        ASSERT_EQ(pictures.size(), 1u);
        const testing::SixelPicture& picture = pictures[0];
        EXPECT_EQ(picture.row, 1);
        EXPECT_EQ(picture.col, 3);
        ASSERT_EQ(picture.width, 320 * factor);
        ASSERT_EQ(picture.height, 200 * factor);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                ASSERT_EQ(picture.at(x, y), machine.pixel(x / factor, y / factor)) << x << "," << y;
        }
        // the four colours as sixel's percentages give them: 0xAA is 67%
        const std::array<int, 3> percent[] = {{0, 0, 0}, {0, 67, 67}, {67, 0, 67}, {67, 67, 67}};
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(picture.rgb[c], percent[c]) << c;
    }
}

TEST_F(Sixel, ChangesResendOnlyTheCellsThatChanged) {
    draw_scene();
    GraphicsPage before = page();
    SixelLayout layout{2, CellPixels{9, 17}, 2, 5};
    std::string frame = sixel_frame(before, kPlotColours, layout);
    EXPECT_TRUE(sixel_changes(before, before, kPlotColours, layout).empty());

    // a typed character, then a value cursor's line one pixel on
    plot_text(machine, "7", 2, 30, 20);
    draw_line(graphics, 100, 29, 100, 197, 1);
    draw_line(graphics, 95, 190, 105, 190, 1);
    std::string changes = sixel_changes(before, page(), kPlotColours, layout);
    EXPECT_LT(changes.size() * 4, frame.size()) << changes.size() << " of " << frame.size();

    // painted over the first picture, the changes give the new page
    std::vector<testing::SixelPicture> pictures = sixel_pictures(frame + changes);
    ASSERT_GE(pictures.size(), 2u);
    testing::PaintedScreen screen = paint(pictures, 30, 80, 9, 17);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(screen.at(5 * 9 + x, 2 * 17 + y), machine.pixel(x / 2, y / 2))
                << x << "," << y;
        }
    }
    // and nothing outside the image
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            bool inside = x >= 45 && x < 45 + 640 && y >= 34 && y < 34 + 400;
            if (!inside) {
                ASSERT_EQ(screen.at(x, y), -1) << x << "," << y;
            }
        }
    }
}

TEST(TerminalReplies, CellSizeAndSixelFromTheAnswers) {
    struct Case {
        const char* bytes;
        CellPixels cell;
        bool seen, sixel;
        const char* typed;
    };
    const Case cases[] = {
        {"\x1b[6;20;10t\x1b[?63;1;2;4;6;9;15;22c", {10, 20}, true, true, ""},
        {"\x1b[?1;2c", {}, true, false, ""},  // tmux: no cell size, no sixel
        {"\x1b[6;16;8t\x1b[?62;22c", {8, 16}, true, false, ""},
        {"k\x1b[6;16;8t \x1b[?64;4c", {8, 16}, true, true, "k "},           // keys typed meanwhile
        {"\x1b[6;0;0t\x1b[?6c", {}, true, false, ""},                       // nonsense cell size
        {"\x1b[6;20;10t\x1b[?63;4", {10, 20}, false, false, "\x1b[?63;4"},  // not all there yet
        {"", {}, false, false, ""},
    };
    for (const Case& c : cases) {
        TerminalReplies replies = read_terminal_replies(c.bytes);
        EXPECT_EQ(replies.cell, c.cell) << c.bytes;
        EXPECT_EQ(replies.attributes_seen, c.seen) << c.bytes;
        EXPECT_EQ(replies.sixel, c.sixel) << c.bytes;
        EXPECT_EQ(replies.typed, c.typed) << c.bytes;
    }
}

}  // namespace
}  // namespace tvx

namespace tvx {
namespace {

// What may still become an answer waits; keys go on at once.
TEST(TerminalReplies, OnlyWhatMayStillBecomeAnAnswerWaits) {
    struct Case {
        const char* bytes;
        std::size_t waiting;
    };
    const Case cases[] = {
        {"k", 0},          {"k\x1b", 1},       {"\x1b[", 2},
        {"\x1b[?63;1", 7}, {"\x1b[6;20", 6},   {"\x1b[A", 0},  // an arrow key
        {"\x1bOP", 0},     {"\x1b[?1;2cx", 0},                 // F1; an answer and a key
        {"ab\x1b[2", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reply_prefix_length(c.bytes), c.waiting) << c.bytes;
}

TEST(GraphicsChoice, TheVariableNamesTheWay) {
    EXPECT_EQ(graphics_choice(nullptr), GraphicsChoice::kAsked);
    EXPECT_EQ(graphics_choice("sixel"), GraphicsChoice::kSixel);
    EXPECT_EQ(graphics_choice("braille"), GraphicsChoice::kBraille);
    EXPECT_EQ(graphics_choice("halfblock"), GraphicsChoice::kHalfBlock);
    EXPECT_EQ(graphics_choice("half-block"), GraphicsChoice::kHalfBlock);
    EXPECT_EQ(graphics_choice("colour"), std::nullopt);  // told, and the answers choose
}

}  // namespace
}  // namespace tvx
