// The program in a terminal that answers its queries, on a pseudo-terminal:
// the P-P plot comes as one sixel image, centred, equal pixel for pixel to
// the PNG the program saves of it; a terminal without sixel gets braille;
// TOLVANEX_GRAPHICS forces either.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/fake_terminal.h"
#include "support/png_pixels.h"
#include "support/sixel_decoder.h"
#include "support/temp_dir.h"

namespace tvx::testing {
namespace {

// From start-up to the P-P plot of the regret index fit: 30 observations,
// a quadratic regret with target 10, the offered ER and VR, one iteration.
// The steps are typed one after the other once the program waits: the
// data description drops keys typed ahead of the variable's name, so the
// second step waits for that question (a quiet moment is not enough on a
// loaded machine, where the program may pause before it gets there).
std::vector<std::string> keys_to_pp_plot() {
    std::string data = "\r \r";  // the default name, a key, no listing
    for (const char* value :
         {"10.2", "9.8",  "10.5", "10.1", "9.6",  "10.3", "10.0", "9.9",  "10.7", "10.4",
          "9.5",  "10.2", "10.1", "9.7",  "10.6", "10.0", "9.8",  "10.3", "10.2", "9.9",
          "10.4", "10.1", "9.6",  "10.5", "10.0", "9.7",  "10.2", "10.3", "9.9",  "10.1"})
        data += std::string(value) + "\r";
    data += "q\r   ";  // the end of the history, the summary and the histogram
    return {
        "k\r\r \r\r",  // keyboard input, the default names, single values, no moving statistics
        data,
        "rs2y10\r ",  // QUADRATIC with target 10
        "i\r\rn",     // the index fit with the offered ER and VR
    };
}

// Types the steps above, each once the program waits for it.
void type_to_pp_plot(FakeTerminal& terminal) {
    bool first = true;
    for (const std::string& step : keys_to_pp_plot()) {
        terminal.mark();
        terminal.type(step);
        if (first) terminal.wait_for("NAME of Variable ONE");
        first = false;
        terminal.settle();
    }
}

// A session that saves the P-P plot as pp.pcx and pp.png, then ends by X.
struct PlotSession {
    PlotSession(FakeTerminalOptions options) : terminal(TOLVANEX_PROGRAM, dir.path(), options) {
        terminal.settle();
        type_to_pp_plot(terminal);
        plot_shown = terminal.wait_for("Expectancy") || terminal.wait_for("\x1bP");
        terminal.settle();
        plot_output = terminal.output();
        terminal.type(" spp\r");  // the print prompt, S, the name
        terminal.settle();
        terminal.type(" rx");
        status = terminal.wait_exit();
    }
    TempDir dir;
    FakeTerminal terminal;
    bool plot_shown = false;
    std::string plot_output;  // all the program sent until the plot waited for its key
    int status = -1;
};

int percent(int value) {
    return (value * 100 + 127) / 255;
}

TEST(SixelTerminal, PpPlotIsOneImageEqualToItsPng) {
    FakeTerminalOptions options;
    options.lines = 30;
    options.columns = 100;
    options.cell_width = 10;
    options.cell_height = 20;
    PlotSession session(options);
    ASSERT_TRUE(session.plot_shown);
    EXPECT_EQ(session.status, 0);

    std::vector<SixelPicture> pictures = sixel_pictures(session.plot_output);
    ASSERT_FALSE(pictures.empty());
    const SixelPicture& plot = pictures.back();
    // 1000x600 pixels: factor 2 (factor 3 would need 600 rows and the last
    // row free), 64 columns and 20 rows, centred
    ASSERT_EQ(plot.width, 640);
    ASSERT_EQ(plot.height, 400);
    EXPECT_EQ(plot.row, 5);
    EXPECT_EQ(plot.col, 18);
    EXPECT_LT(plot.bytes, 32u * 1024) << "a full plot at factor 2";
    RecordProperty("sixel_bytes_factor_2", static_cast<int>(plot.bytes));

    PngPixels png = read_png(session.dir.path() / "pp.png");
    ASSERT_EQ(png.width, 320);
    ASSERT_EQ(png.height, 200);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            Rgb rgb = png.at(x / 2, y / 2);
            int reg = plot.at(x, y);
            ASSERT_GE(reg, 0) << x << "," << y;
            std::array<int, 3> wanted = {percent(rgb.r), percent(rgb.g), percent(rgb.b)};
            ASSERT_EQ(plot.rgb[reg], wanted) << x << "," << y;
        }
    }
}

TEST(SixelTerminal, SixelBrailleOrHalfBlocksAsTheTerminalAnswersOrIsTold) {
    enum Drawn { kSixel, kBraille, kHalfBlocks };
    struct Case {
        const char* what;
        const char* attributes;
        const char* variable;
        bool answers;
        const char* answer_after;  // the answers come only once this is shown
        Drawn drawn;
    };
    const Case cases[] = {
        {"as tmux answers", "\x1b[?1;2c", nullptr, true, "", kBraille},
        {"told braille", "\x1b[?63;1;2;4;6c", "TOLVANEX_GRAPHICS=braille", true, "", kBraille},
        {"told sixel", "\x1b[?1;2c", "TOLVANEX_GRAPHICS=sixel", true, "", kSixel},
        {"told half blocks", "\x1b[?63;1;2;4;6c", "TOLVANEX_GRAPHICS=halfblock", true, "",
         kHalfBlocks},
        {"answering nothing", "", nullptr, false, "", kBraille},
        // the first screen does not wait for the answers, which still count
        {"answering after the first screen", "\x1b[?63;1;2;4;6c", nullptr, true, "key now -->",
         kSixel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTerminalOptions options;
        options.attributes = c.attributes;
        options.answers = c.answers;
        options.answer_after = c.answer_after;
        if (c.variable != nullptr) options.environment.push_back(c.variable);
        PlotSession session(options);
        ASSERT_TRUE(session.plot_shown);
        EXPECT_EQ(session.status, 0);
        const std::string& out = session.plot_output;
        bool has_sixel = out.find("\x1bP") != std::string::npos;
        bool has_braille =
            out.find("\xe2\xa0") != std::string::npos || out.find("\xe2\xa1") != std::string::npos;
        bool has_blocks = out.find("\xe2\x96\x80") != std::string::npos ||
                          out.find("\xe2\x96\x84") != std::string::npos;
        EXPECT_EQ(has_sixel, c.drawn == kSixel);
        EXPECT_EQ(has_braille, c.drawn == kBraille);
        EXPECT_EQ(has_blocks, c.drawn == kHalfBlocks);
    }
}

// Answers that come after the program stopped waiting for them (a loaded
// machine, a slow link) are still answers: never keys for the session.
TEST(SixelTerminal, LateAnswersAreNotTakenForKeys) {
    TempDir dir;
    FakeTerminalOptions options;
    options.answers = false;
    FakeTerminal terminal(TOLVANEX_PROGRAM, dir.path(), options);
    ASSERT_TRUE(terminal.wait_for("key now -->"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::size_t from = terminal.output().size();
    terminal.type("\x1b[6;20;10t\x1b[?63;1;2;4;6c");
    terminal.settle();
    EXPECT_EQ(terminal.output().find("Try Again", from), std::string::npos);
    terminal.type("K");
    EXPECT_TRUE(terminal.wait_for("Specify filename"));
}

// A TOLVANEX_GRAPHICS the program does not know is told with its value, on
// the terminal's own screen; the terminal's answers choose instead.
TEST(SixelTerminal, AnUnknownGraphicsChoiceIsTold) {
    TempDir dir;
    FakeTerminalOptions options;
    options.environment.push_back("TOLVANEX_GRAPHICS=sixels");
    FakeTerminal terminal(TOLVANEX_PROGRAM, dir.path(), options);
    ASSERT_TRUE(terminal.wait_for("key now -->"));
    EXPECT_NE(terminal.output().find("TOLVANEX_GRAPHICS=sixels is none of sixel, braille and "
                                     "halfblock"),
              std::string::npos);
}

// A resize clears the terminal and sends the whole page again at the new
// size's factor: the same picture, scaled, and nothing of the old one.
TEST(SixelTerminal, ResizeSendsTheWholePageAgainAtItsNewScale) {
    TempDir dir;
    FakeTerminalOptions options;
    options.lines = 30;
    options.columns = 100;
    FakeTerminal terminal(TOLVANEX_PROGRAM, dir.path(), options);
    terminal.settle();
    type_to_pp_plot(terminal);
    ASSERT_TRUE(terminal.wait_for("\x1bP"));
    terminal.settle();
    std::vector<SixelPicture> before = sixel_pictures(terminal.output());
    ASSERT_FALSE(before.empty());
    const SixelPicture first = before.back();
    ASSERT_EQ(first.width, 640);

    struct Step {
        int lines, columns, factor;
    };
    for (Step step : {Step{50, 160, 4}, Step{25, 80, 2}, Step{40, 120, 3}}) {
        SCOPED_TRACE(step.columns);
        std::size_t from = terminal.output().size();
        terminal.resize(step.lines, step.columns);
        terminal.settle();
        std::string sent = terminal.output().substr(from);
        std::vector<SixelPicture> pictures = sixel_pictures(sent);
        ASSERT_EQ(pictures.size(), 1u);
        std::size_t clear = sent.find("\x1b[2J");
        ASSERT_NE(clear, std::string::npos);
        EXPECT_LT(clear, sent.find("\x1bP"));
        const SixelPicture& now = pictures.back();
        ASSERT_EQ(now.width, 320 * step.factor);
        ASSERT_EQ(now.height, 200 * step.factor);
        for (int y = 0; y < now.height; ++y) {
            for (int x = 0; x < now.width; ++x) {
                ASSERT_EQ(now.at(x, y), first.at(x * 2 / step.factor, y * 2 / step.factor))
                    << x << "," << y;
            }
        }
    }
    for (const char* keys : {" ", "x", " ", "r", "x"}) {
        terminal.type(keys);
        terminal.settle();
    }
    EXPECT_EQ(terminal.wait_exit(), 0);
}

}  // namespace
}  // namespace tvx::testing
