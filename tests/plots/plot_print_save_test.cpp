#include "plots/plot_print_save.h"

#include <gtest/gtest.h>

#include "cc_test_plot.h"
#include "screen/graphics_mode.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::SessionRig;

TEST(PlotKeyLoop, SaveAsksOnRowOneAndWritesThePlotWithItsTitle) {
    SessionRig rig("SSmy.plot{Enter}SSabcdefghijk{Enter}SS{Enter}{Esc}");
    testing::run_test_cc_plot(rig.session);
    // the prompt over the title, the answer echoed behind it
    const testing::Page& typing = rig.shots[4].page;  // S S m y, waiting for "."
    EXPECT_EQ(cells_text(typing, 1, 1, 12, kPlotMagenta), " Filename : ");
    EXPECT_EQ(cells_text(typing, 13, 1, 2, kPlotWhite), "my");
    EXPECT_EQ(cells_text(typing, 15, 1, 24, kPlotMagenta), std::string(24, ' '));

    ASSERT_TRUE(rig.dir.exists("my.pcx"));
    // letters past the ninth are refused with the bell, Enter ends the
    // answer; Enter alone then keeps the name
    EXPECT_EQ(rig.tones().size(), 2u);
    ASSERT_TRUE(rig.dir.exists("abcdefgh.pcx"));
    EXPECT_EQ(rig.session.plot_state.plot_file_base, "abcdefgh");
    EXPECT_EQ(rig.dir.read("abcdefgh.pcx"), rig.dir.read("my.pcx"));
    EXPECT_EQ(testing::pcx_pixels(rig.dir.read("my.pcx")), testing::page_pixels(rig.shots[0].page));
    EXPECT_EQ(rig.shots.back().page, rig.shots[0].page);
}

TEST(PlotKeyLoop, EmptyNameFirstTimeSavesTheDefault) {
    SessionRig rig("SS{Enter}{Esc}");
    testing::run_test_cc_plot(rig.session);
    EXPECT_TRUE(rig.dir.exists("tolvanex.pcx"));
    EXPECT_EQ(rig.session.plot_state.plot_file_base, "tolvanex");
}

TEST(ValueCursor, AnnotatedSaveKeepsCursorAndBoxes) {
    SessionRig rig("V{Right}SSann{Enter}{Esc}{Esc}");
    testing::run_test_cc_plot(rig.session);
    const testing::Page& asking = rig.shots[3].page;  // after S, waiting for the second key
    EXPECT_EQ(cells_text(asking, 2, 1, 37, kPlotCyan), "Annotated Screen... Save  or  E G O L");
    ASSERT_TRUE(rig.dir.exists("ann.pcx"));
    EXPECT_EQ(testing::pcx_pixels(rig.dir.read("ann.pcx")),
              testing::page_pixels(rig.shots[2].page));
    // back in the cursor, drawn again where it was
    EXPECT_EQ(rig.shots[8].page, rig.shots[2].page);
}

TEST(ValueCursor, AnnotatedPrintShowsCursorAndBoxes) {
    SessionRig rig("V{Right}SL{Esc}{Esc}");
    testing::run_test_cc_plot(rig.session);
    std::string cursor_print = rig.printed;
    // the same screen printed straight from the page
    SessionRig reference("");
    reference.machine().set_mode(4);
    reference.machine().graphics_page() = rig.shots[2].page;
    dump_screen_by_key(reference.machine(), scan::kL);
    EXPECT_FALSE(cursor_print.empty());
    EXPECT_EQ(cursor_print, reference.printed);
}

TEST(DumpScreenByKey, SecondKeysNameThePrinters) {
    struct Case {
        const char* key;
        std::string starts;  // the dump's first bytes; empty: nothing printed
    };
    const std::string dot_matrix =
        "\x1b"
        "A\x08\n\r";  // 8/72-inch spacing, one blank line
    const Case cases[] = {
        {"E", dot_matrix},
        {"{F8}", dot_matrix},
        {"G", dot_matrix},
        {"{F9}", dot_matrix},
        {"{F10}", "\x1b*t100R"},
        {"L", "\x1b*t100R"},
        {"I", ""},
        {"S", ""},
        {"q", ""},
    };
    for (const Case& c : cases) {
        SessionRig rig(c.key);
        set_video_mode(rig.machine(), 4, 2, 0);
        dump_screen_by_key(rig.machine(), scan_code(rig.machine().wait_key()));
        EXPECT_EQ(rig.printed.substr(0, c.starts.size()), c.starts) << c.key;
        EXPECT_EQ(rig.printed.empty(), c.starts.empty()) << c.key;
    }
    // the IBM kind closes with its own line spacing, the Epson kind does not
    SessionRig ibm("G"), epson("E");
    for (SessionRig* rig : {&ibm, &epson}) {
        set_video_mode(rig->machine(), 4, 2, 0);
        dump_screen_by_key(rig->machine(), scan_code(rig->machine().wait_key()));
    }
    EXPECT_EQ(ibm.printed.substr(ibm.printed.size() - 6),
              "\x1b"
              "A\x0c\x1b"
              "2\x0c");
    EXPECT_NE(epson.printed.substr(epson.printed.size() - 6),
              "\x1b"
              "A\x0c\x1b"
              "2\x0c");
}

TEST(PlotKeyLoop, SThenAPrinterKeyPrintsThePlotWithItsTitle) {
    SessionRig rig("SG{Esc}");
    testing::run_test_cc_plot(rig.session);
    SessionRig reference("");
    reference.machine().set_mode(4);
    reference.machine().graphics_page() = rig.shots[0].page;
    dump_screen_by_key(reference.machine(), scan::kG);
    EXPECT_FALSE(rig.printed.empty());
    EXPECT_EQ(rig.printed, reference.printed);
}

TEST(PlotPrintPrompt, AnyKeyButThePrintKeysEndsWithoutOutput) {
    SessionRig rig("xI");
    PlotScreen plot(rig.session);
    enter_plot_screen(plot);
    pp_plot_frame(plot);
    plot_print_prompt(plot, kPlotFileDefault);
    EXPECT_TRUE(rig.printed.empty());
    // nothing beside the session's own output and regret calcs files
    EXPECT_EQ(rig.machine().list_directory().size(), 2u);
    EXPECT_EQ(rig.machine().video_mode(), 3);
}

}  // namespace
}  // namespace tvx
