#include "terminal/graphics_render.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/cp437.h"
#include "pc/machine.h"
#include "screen/font_text.h"
#include "screen/graphics.h"
#include "screen/graphics_mode.h"
#include "screen/lines.h"
#include "screen/plot_text.h"

namespace tvx {
namespace {

char32_t braille(int dots) {
    return static_cast<char32_t>(0x2800 + dots);
}

std::string row_text(const RenderedGrid& grid, int row) {
    std::string text;
    for (const RenderedCell& cell : grid[row])
        text += utf8_encode(cell.ch);
    return text;
}

// Every cell not listed is a blank in colour 0.
void expect_only(const RenderedGrid& grid, int rows, int cols,
                 std::initializer_list<std::tuple<int, int, char32_t, int>> cells) {
    ASSERT_EQ(static_cast<int>(grid.size()), rows);
    for (int r = 0; r < rows; ++r) {
        ASSERT_EQ(static_cast<int>(grid[r].size()), cols);
        for (int c = 0; c < cols; ++c) {
            RenderedCell expected;
            for (const auto& [row, col, text, colour] : cells) {
                if (row == r && col == c) expected = RenderedCell{text, colour};
            }
            ASSERT_EQ(grid[r][c], expected)
                << "cell " << r << "," << c << ": \"" << utf8_encode(grid[r][c].ch) << "\" colour "
                << grid[r][c].colour;
        }
    }
}

struct Render : ::testing::Test {
    Render() {
        set_video_mode(machine, 4, 2, 0);
        select_cga_routines(graphics);
        set_viewport(graphics, 0, 0, 319, 199);
    }
    RenderedGrid render(int rows, int cols, RenderCharset charset = RenderCharset::kBraille) {
        return render_graphics_page(machine.graphics_page(), machine.font_texts(), rows, cols,
                                    charset);
    }
    Machine machine;
    Graphics graphics{machine};
};

TEST_F(Render, SinglePixelsAsBrailleDots) {
    struct Case {
        int x, y, rows, cols;
        int row, col, dots;
    };
    const Case cases[] = {
        // 80 x 25: a dot for each 2 x 2 block, a cell for 4 x 8 pixels
        {0, 0, 25, 80, 0, 0, 0x01},
        {1, 1, 25, 80, 0, 0, 0x01},
        {2, 0, 25, 80, 0, 0, 0x08},
        {0, 2, 25, 80, 0, 0, 0x02},
        {3, 7, 25, 80, 0, 0, 0x80},
        {4, 0, 25, 80, 0, 1, 0x01},
        {319, 199, 25, 80, 24, 79, 0x80},
        // 160 x 50: a dot for each pixel
        {1, 0, 50, 160, 0, 0, 0x08},
        {0, 1, 50, 160, 0, 0, 0x02},
        {2, 0, 50, 160, 0, 1, 0x01},
        {319, 199, 50, 160, 49, 159, 0x80},
        // larger terminals keep one dot a pixel, top left
        {319, 199, 60, 200, 49, 159, 0x80},
        // 80 x 24: 96 dot rows for 200 pixel rows
        {0, 199, 24, 80, 23, 0, 0x40},
        {0, 100, 24, 80, 12, 0, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.x << "," << c.y << " at " << c.cols << "x" << c.rows);
        machine.graphics_page().fill(0);
        machine.set_pixel(c.x, c.y, 2);
        expect_only(render(c.rows, c.cols), c.rows, c.cols, {{c.row, c.col, braille(c.dots), 2}});
    }
}

TEST_F(Render, ThinLinesNeverVanish) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{25, 80}, std::pair{37, 120}}) {
        for (int y = 0; y < 200; ++y) {
            machine.graphics_page().fill(0);
            draw_line(graphics, 0, y, 319, y, 1);
            RenderedGrid grid = render(rows, cols);
            int lit_rows = 0;
            for (int r = 0; r < rows; ++r) {
                int lit = 0;
                for (const RenderedCell& cell : grid[r])
                    lit += cell.ch != U' ';
                if (lit == 0) continue;
                ++lit_rows;
                ASSERT_EQ(lit, cols) << "line at y " << y << " at " << cols << "x" << rows;
            }
            ASSERT_EQ(lit_rows, 1) << "line at y " << y << " at " << cols << "x" << rows;
        }
        for (int x = 0; x < 320; x += 7) {
            machine.graphics_page().fill(0);
            draw_line(graphics, x, 0, x, 199, 1);
            RenderedGrid grid = render(rows, cols);
            for (int r = 0; r < rows; ++r) {
                int lit = 0;
                for (const RenderedCell& cell : grid[r])
                    lit += cell.ch != U' ';
                ASSERT_EQ(lit, 1) << "line at x " << x << ", row " << r;
            }
        }
    }
}

TEST_F(Render, CellTakesTheColourOfMostOfItsPixels) {
    struct Case {
        std::vector<int> colours;  // of the pixels (0,0), (0,2), (0,4)...
        int expected;
    };
    const Case cases[] = {
        {{3, 3, 1}, 3},
        {{1, 1, 2}, 1},
        {{1, 2}, 2},  // a tie goes to the higher colour: curves over the frame
        {{2, 3, 1}, 3},
    };
    for (const Case& c : cases) {
        machine.graphics_page().fill(0);
        for (std::size_t i = 0; i < c.colours.size(); ++i) {
            machine.set_pixel(0, 2 * static_cast<int>(i), c.colours[i]);
        }
        EXPECT_EQ(render(25, 80)[0][0].colour, c.expected);
    }
}

TEST_F(Render, GlyphCellsShowAsText) {
    plot_text(machine, "A", 2, 3, 2);
    expect_only(render(25, 80), 25, 80, {{2, 6, U'A', 2}});
    expect_only(render(50, 160), 50, 160, {{4, 12, U'A', 2}});
    expect_only(render(24, 80), 24, 80, {{2, 6, U'A', 2}});

    // a line through the glyph makes it graphics again
    machine.set_pixel(3 * 8 + 7, 2 * 8, 2);
    RenderedGrid grid = render(25, 80);
    EXPECT_NE(grid[2][6].ch, U'A');
    EXPECT_NE(grid[2][7].ch, U' ');
}

TEST_F(Render, WordsOfARowReadAsOneText) {
    plot_text(machine, " Filename : ab", 2, 1, 1);
    plot_text(machine, "x", 3, 30, 1);  // four blank cells away: a text of its own
    plot_text(machine, "Probability", 1, 26, 2);
    RenderedGrid grid = render(25, 80);
    EXPECT_EQ(row_text(grid, 1),
              "    Filename : ab" + std::string(43, ' ') + "x" + std::string(19, ' '));
    EXPECT_EQ(grid[1][4].colour, 2);
    EXPECT_EQ(grid[1][60].colour, 3);
    EXPECT_EQ(row_text(grid, 2), std::string(52, ' ') + "Probability" + std::string(17, ' '));
    EXPECT_EQ(grid[2][52].colour, 1);
}

TEST_F(Render, AdjacentTextRowsStayApartOnTwentyFourRows) {
    plot_text(machine, "upper", 1, 0, 9);
    plot_text(machine, "lower", 3, 0, 10);
    RenderedGrid grid = render(24, 80);
    int upper = -1, lower = -1;
    for (int r = 0; r < 24; ++r) {
        if (row_text(grid, r).starts_with("upper")) upper = r;
        if (row_text(grid, r).starts_with("lower")) lower = r;
    }
    EXPECT_EQ(upper, 9);
    EXPECT_EQ(lower, 10);
}

TEST_F(Render, AsciiStrokesFollowTheLines) {
    draw_line(graphics, 1, 0, 1, 199, 1);      // vertical, left dots of column 0
    draw_line(graphics, 8, 2, 300, 2, 3);      // horizontal through dot row 1
    draw_line(graphics, 8, 15, 300, 15, 3);    // along dot row 3
    draw_line(graphics, 40, 190, 200, 30, 2);  // rising to the right
    plot_text(machine, "CC plot", 1, 30, 20);
    RenderedGrid grid = render(25, 80, RenderCharset::kAscii);
    for (int r = 0; r < 25; ++r)
        EXPECT_EQ(grid[r][0].ch, U'|') << r;
    for (int c = 2; c < 75; ++c) {
        EXPECT_EQ(grid[0][c].ch, U'-') << c;
        EXPECT_EQ(grid[1][c].ch, U'_') << c;
    }
    // the rising line climbs one terminal row for every two columns, as ".--" steps
    for (int r = 3; r < 24; ++r) {
        int strokes = 0;
        for (int c = 10; c < 51; ++c) {
            char32_t ch = grid[r][c].ch;
            if (ch == U' ') continue;
            EXPECT_NE(std::u32string(U"/.-'_").find(ch), std::u32string::npos) << r << "," << c;
            EXPECT_EQ(grid[r][c].colour, 2);
            ++strokes;
        }
        EXPECT_GE(strokes, 2) << "row " << r;
    }
    EXPECT_EQ(row_text(grid, 20).substr(60, 7), "CC plot");
}

// Where a text shows in a rendered grid: the first cell of the first row
// that holds it.
struct Found {
    int row = -1, col = -1;
};
Found find_text(const RenderedGrid& grid, const std::string& text) {
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
        std::size_t at = row_text(grid, r).find(text);
        if (at != std::string::npos) return {r, static_cast<int>(at)};
    }
    return {};
}

TEST_F(Render, FontTextsReadAsWordsBesideTheirTicks) {
    // tick labels as a probability plot hangs them: the point 6 pixels left
    // of the digit, the glyphs' tops one or two pixels under a y tick, or
    // the digit's cell on an x tick
    struct Case {
        int x, y;  // the digit's cell
        int tick_x, tick_y;
    };
    const Case cases[] = {
        {17, 179, 28, 178},   {17, 146, 28, 144},   {17, 112, 28, 110}, {17, 78, 28, 77},
        {17, 45, 28, 43},     {32, 193, 32, 183},   {63, 193, 63, 183}, {93, 193, 93, 183},
        {124, 193, 124, 183}, {154, 193, 154, 183},
    };
    for (auto [rows, cols] : {std::pair{25, 80}, std::pair{50, 160}, std::pair{24, 80}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.x << "," << c.y << " at " << cols << "x" << rows);
            set_video_mode(machine, 4, 2, 0);
            font_text(graphics, ".", 1, c.x - 6, c.y);
            font_text(graphics, "4", 1, c.x, c.y);
            RenderedGrid grid = render(rows, cols);
            Found label = find_text(grid, ".4");
            ASSERT_GE(label.row, 0) << "no label";
            EXPECT_EQ(grid[label.row][label.col].colour, 1);
            int tick_row = c.tick_y * rows / 200;
            int tick_col = c.tick_x * cols / 320;
            if (c.y < 190) {
                EXPECT_LE(std::abs(label.row - tick_row), 1) << "row " << label.row;
            } else {
                EXPECT_LE(std::abs(label.col - tick_col), 1) << "column " << label.col;
            }
            // the glyphs' pixels are the text's, not dots as well
            int dots = 0;
            for (const auto& row : grid)
                for (const RenderedCell& cell : row)
                    dots += cell.ch >= 0x2800 && cell.ch <= 0x28FF;
            EXPECT_EQ(dots, 0);
        }
    }
}

TEST_F(Render, FontTextsGoneFromThePageAreNotText) {
    // the ink of 1 and 2 centred on pixels 104.5 and 112.5: terminal cells 26 and 27
    font_text(graphics, "12", 3, 101, 50);
    EXPECT_EQ(find_text(render(25, 80), "12").col, 26);
    // drawn over in another colour: the 1 is no longer the text's, the 2 is
    draw_line(graphics, 100, 50, 110, 60, 2);
    RenderedGrid crossed = render(25, 80);
    EXPECT_LT(find_text(crossed, "12").row, 0);
    EXPECT_GE(find_text(crossed, "2").row, 0);
    // the mode set forgets every font text
    set_video_mode(machine, 4, 2, 0);
    EXPECT_TRUE(machine.font_texts().empty());
    // a font text on a character cell is one text, not two
    font_text(graphics, "7", 3, 80, 48);
    RenderedGrid on_cell = render(25, 80);
    int sevens = 0;
    for (int r = 0; r < 25; ++r)
        for (const RenderedCell& cell : on_cell[r])
            sevens += cell.ch == U'7';
    EXPECT_EQ(sevens, 1);
}

TEST_F(Render, EmptyTerminal) {
    EXPECT_TRUE(render(0, 80).empty());
    EXPECT_TRUE(render(25, 0).empty());
}

}  // namespace
}  // namespace tvx

namespace tvx {
namespace {

// Each half of a cell in the colour of its own pixels: the upper half in
// the foreground, the lower in the background, one glyph for both alike.
TEST_F(Render, HalfBlocksShowTwoPixelsACellInTheirOwnColours) {
    // at 80 x 25 a cell stands for 4 x 8 pixels, 4 x 4 a half
    machine.set_pixel(0, 0, 1);  // cell (0, 0): upper half only
    machine.set_pixel(4, 5, 2);  // cell (0, 1): lower half only
    machine.set_pixel(8, 1, 1);  // cell (0, 2): cyan over magenta
    machine.set_pixel(9, 6, 2);
    machine.set_pixel(12, 2, 3);  // cell (0, 3): white in both halves
    machine.set_pixel(13, 7, 3);
    machine.set_pixel(16, 0, 1);  // cell (0, 4): the upper half's most pixels decide
    machine.set_pixel(17, 0, 2);
    machine.set_pixel(18, 0, 2);
    RenderedGrid grid = render(25, 80, RenderCharset::kHalfBlock);
    EXPECT_EQ(grid[0][0], (RenderedCell{U'\u2580', 1, 0}));
    EXPECT_EQ(grid[0][1], (RenderedCell{U'\u2584', 2, 0}));
    EXPECT_EQ(grid[0][2], (RenderedCell{U'\u2580', 1, 2}));
    EXPECT_EQ(grid[0][3], (RenderedCell{U'\u2588', 3, 0}));
    EXPECT_EQ(grid[0][4], (RenderedCell{U'\u2580', 2, 0}));
    EXPECT_EQ(grid[0][5], RenderedCell{});
    // text stays text
    plot_text(machine, "Idx", 1, 10, 3);
    grid = render(25, 80, RenderCharset::kHalfBlock);
    EXPECT_EQ(row_text(grid, 3).substr(20, 3), "Idx");
}

// The value boxes of a plot, each in its own colour, stand at their own
// text columns whatever the width, however close the page packs them.
TEST_F(Render, ValueBoxesStandAtTheirTextColumns) {
    plot_text(machine, "Idx =1.00   ", 1, 0, 1);
    plot_text(machine, "CC =0.467   ", 3, 10, 1);
    plot_text(machine, "Lo =0.250   ", 2, 20, 1);
    plot_text(machine, "Up =0.683   ", 1, 30, 1);
    struct Case {
        int rows, cols;
        int row;  // the terminal row of text row 1
        int starts[4];
    };
    const Case cases[] = {{25, 80, 1, {0, 20, 40, 60}},
                          {30, 100, 1, {0, 25, 50, 75}},
                          {50, 160, 2, {0, 40, 80, 120}}};
    const char* boxes[] = {"Idx =1.00", "CC =0.467", "Lo =0.250", "Up =0.683"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        std::string text = row_text(render(c.rows, c.cols), c.row);
        for (int box = 0; box < 4; ++box) {
            EXPECT_EQ(text.substr(c.starts[box], 9), boxes[box]) << text;
            EXPECT_EQ(text.substr(c.starts[box] + 9, 1), " ");
        }
    }
}

}  // namespace
}  // namespace tvx
