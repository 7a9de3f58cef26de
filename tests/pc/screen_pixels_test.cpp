// The display in pixels as the web page shows it: cells in their colours
// with our font, blinking characters and the cursor by the blink's phase,
// the graphics page in the palette its colour-select value picks.
#include "pc/screen_pixels.h"

#include <gtest/gtest.h>

#include "pc/cga_colours.h"
#include "pc/font8x8.h"

namespace tvx::testing {
namespace {

Rgb at(const ScreenImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    EXPECT_EQ(p[3], 0xFF);
    return {p[0], p[1], p[2]};
}

// The 8x8 pixels of the cell (row, col) as 0 (background), 1 (foreground).
std::array<int, 64> cell_pixels(const ScreenImage& image, int row, int col, const Rgb& fg) {
    std::array<int, 64> lit{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            lit[y * 8 + x] = at(image, col * 8 + x, row * 8 + y) == fg;
    return lit;
}

std::array<int, 64> glyph_pixels(std::uint8_t ch) {
    std::array<int, 64> lit{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            lit[y * 8 + x] = (font8x8_glyph(ch)[y] & (0x80 >> x)) != 0;
    return lit;
}

TEST(ScreenPixels, TextCellsBlinkAndCursor) {
    Machine machine;
    machine.cell(3, 5) = Cell{'A', make_attr(14, 1)};       // yellow on blue
    machine.cell(3, 6) = Cell{'B', make_attr(14 + 16, 4)};  // blinking, on red
    machine.set_cursor(3, 5);
    machine.set_cursor_shape(6, 7);
    DisplayState screen = capture_display(machine);
    const Rgb& yellow = kCgaColours[14];

    struct Case {
        BlinkPhase blink;
        bool b_shown, cursor_shown;
    };
    for (const Case& c : {Case{{true, true}, true, true}, Case{{false, true}, false, true},
                          Case{{true, false}, true, false}}) {
        ScreenImage image;
        render_screen(screen, c.blink, image);
        ASSERT_EQ(image.width, 640);
        ASSERT_EQ(image.height, 200);
        std::array<int, 64> a = glyph_pixels('A');
        if (c.cursor_shown)
            for (int i = 6 * 8; i < 64; ++i)
                a[i] = 1;  // scan lines 6 and 7
        EXPECT_EQ(cell_pixels(image, 3, 5, yellow), a);
        std::array<int, 64> b = c.b_shown ? glyph_pixels('B') : std::array<int, 64>{};
        EXPECT_EQ(cell_pixels(image, 3, 6, yellow), b);
        EXPECT_EQ(at(image, 6 * 8 + 7, 3 * 8), kCgaColours[4]) << "the background stays";
        EXPECT_EQ(at(image, 0, 0), kCgaColours[0]);
    }

    machine.set_cursor_shape(0x16, 7);  // hidden
    ScreenImage image;
    render_screen(capture_display(machine), BlinkPhase{}, image);
    EXPECT_EQ(cell_pixels(image, 3, 5, yellow), glyph_pixels('A'));
}

TEST(ScreenPixels, GraphicsPageInItsPalette) {
    Machine machine;
    machine.set_mode(4);
    machine.set_bios_word(0x63, 0x3D4);
    machine.out_port(0x3D9, 0x20);  // palette 1: cyan, magenta, white
    machine.set_pixel(0, 0, 1);
    machine.set_pixel(319, 1, 2);
    machine.set_pixel(10, 199, 3);
    ScreenImage image;
    render_screen(capture_display(machine), BlinkPhase{}, image);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    EXPECT_EQ(at(image, 0, 0), kCgaColours[3]);
    EXPECT_EQ(at(image, 319, 1), kCgaColours[5]);
    EXPECT_EQ(at(image, 10, 199), kCgaColours[7]);
    EXPECT_EQ(at(image, 1, 0), kCgaColours[0]);
}

TEST(ScreenPixels, BlinkPhases) {
    // the cursor every 8 frames of 60 a second, characters every 16
    EXPECT_EQ(blink_phase_at(0), (BlinkPhase{true, true}));
    EXPECT_EQ(blink_phase_at(8 * 1000.0 / 60 + 1), (BlinkPhase{true, false}));
    EXPECT_EQ(blink_phase_at(16 * 1000.0 / 60 + 1), (BlinkPhase{false, true}));
    EXPECT_EQ(blink_phase_at(32 * 1000.0 / 60 + 1), (BlinkPhase{true, true}));
}

}  // namespace
}  // namespace tvx::testing
