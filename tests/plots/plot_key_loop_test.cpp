#include <gtest/gtest.h>

#include <stdexcept>

#include "cc_test_plot.h"
#include "pc/screen_text.h"
#include "plots/plot_keys.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::SessionRig;

TEST(PlotKeyLoop, TitleOverTheCleanPlotAndEscOrEnterOrNoScanCodeLeave) {
    for (const char* leave : {"{Esc}", "{Enter}"}) {
        SessionRig rig(std::string("z") + leave);
        testing::run_test_cc_plot(rig.session);
        ASSERT_EQ(rig.shots.size(), 2u) << leave;
        const testing::Page& page = rig.shots[0].page;
        EXPECT_EQ(cells_text(page, 1, 1, 40, kPlotCyan), testing::kTestTitle);
        // the clean copy is the plot without its title
        testing::Page clean{};
        std::copy_n(rig.session.screen_buffers->PlotBackup.start(), kGraphicsPageBytes,
                    clean.begin());
        EXPECT_EQ(cells_text(clean, 1, 1, 40, kPlotBlack), std::string(40, ' '));
        EXPECT_EQ(rig.machine().video_mode(), 3);
    }
    // Ctrl+Break and Alt with the numeric pad come without a scan code
    SessionRig rig("zz");
    int waits = 0;
    rig.scripted.front_end.on_key_wait([&](const Machine&) {
        if (++waits == 2) rig.machine().push_key(make_key(0, 3));
    });
    testing::run_test_cc_plot(rig.session);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(rig.machine().video_mode(), 3);
}

TEST(PlotKeyLoop, KeysTypedBeforeThePlotIsUpAreDropped) {
    // an Esc typed ahead would otherwise close the plot before it is seen
    SessionRig rig("z{Esc}");
    rig.machine().push_key(key::kEsc);
    rig.machine().push_key(key_for_char('v'));
    testing::run_test_cc_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 2u);
    EXPECT_EQ(cells_text(rig.shots[1].page, 1, 1, 40, kPlotCyan), testing::kTestTitle);
}

TEST(PlotKeyLoop, HelpScreenAfterItsPauseAndBackToTheCleanPlot) {
    SessionRig rig("{F1}x{Esc}");
    testing::run_test_cc_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 3u);
    const testing::Shot& help = rig.shots[1];
    EXPECT_EQ(help.mode, 3);
    EXPECT_GE(help.clock - rig.shots[0].clock, 100) << "a second of hundredths";
    std::vector<std::string> rows;
    for (int row = 0; row < kScreenRows; ++row)
        rows.push_back(
            help.text.substr(static_cast<std::size_t>(row) * (kScreenCols + 1), kScreenCols));
    EXPECT_EQ(rows[2].substr(20, 40), " This HELP screen .... Space Bar or F1. ");
    EXPECT_EQ(rows[17].substr(20, 39), "  I or F9  dumps to IBM Graphics Matrix");
    EXPECT_EQ(rows[22].substr(20, 39), " TolVanex, ver9311.......Press any key.");
    EXPECT_EQ(rows[0], std::string(80, ' '));
    // the first row of each colour: white 7, cyan 3, green 2, all on black
    SessionRig colours("{F1}");
    try {
        testing::run_test_cc_plot(colours.session);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(colours.machine().cell(2, 21).attr, make_attr(7, 0));
    EXPECT_EQ(colours.machine().cell(5, 21).attr, make_attr(3, 0));
    EXPECT_EQ(colours.machine().cell(9, 21).attr, make_attr(2, 0));

    // any key brings back the plot as first drawn, with its title
    EXPECT_EQ(rig.shots[2].mode, 4);
    EXPECT_EQ(rig.shots[2].page, rig.shots[0].page);
}

TEST(PlotKeyLoop, KeyPressedDuringTheHelpPauseAnswersItAfterThePause) {
    SessionRig rig("{F1}{Esc}");
    long help_started = -1;
    rig.on_clock = [&](long readings) {
        if (help_started < 0) help_started = readings;
        if (readings == help_started + 10) rig.machine().push_key(key_for_char('x'));
    };
    testing::run_test_cc_plot(rig.session);
    // no wait for the HELP key: the one typed during the pause answered it
    ASSERT_EQ(rig.shots.size(), 2u);
    EXPECT_EQ(rig.shots[1].mode, 4);
    EXPECT_GE(rig.shots[1].clock - help_started, 100);
    EXPECT_EQ(rig.machine().video_mode(), 3);
}

TEST(HelpPause, OneSecondAlsoAcrossAMinuteAnHourAndMidnight) {
    constexpr long kDay = 24L * 360000L;
    for (long start : {12L * 360000L + 5999L, 12L * 360000L + 359995L, kDay - 50L}) {
        Machine machine;
        long readings = 0;
        machine.set_clock([&] {
            // a pause that misses the wrap would wait for a day: stop it here
            if (readings > 1000) throw std::runtime_error("the pause does not end");
            long t = (start + readings++) % kDay;
            return TimeOfDay{static_cast<int>(t / 360000), static_cast<int>(t / 6000 % 60),
                             static_cast<int>(t / 100 % 60), static_cast<int>(t % 100)};
        });
        pause_one_second(machine);
        EXPECT_EQ(readings, 101) << start;  // the start and 100 hundredths after it
    }
}

TEST(HelpText, ClampsColourRowAndColumn) {
    Machine machine;
    help_text(machine, "ab", 0, -5, 30);  // colour 1, column 1 and row 25 (1-based)
    EXPECT_EQ(machine.cell(24, 0), (Cell{'a', make_attr(1, 0)}));
    help_text(machine, "xyz", 9, 78, 0);  // colour 7, cut at the right edge
    EXPECT_EQ(machine.cell(0, 78), (Cell{'x', make_attr(7, 0)}));
    EXPECT_EQ(machine.cell(0, 79), (Cell{'y', make_attr(7, 0)}));
    EXPECT_EQ(machine.cell(1, 0).ch, ' ');
}

}  // namespace
}  // namespace tvx
