#include "plots/monitoring_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plots/plot_frame.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::Page;
using testing::SessionRig;

constexpr const char* kSaved = "tolvanex.new";
constexpr const char* kReplayed = "lot.new";

// What the plot showed at one key wait, and what the new-data file held then.
struct Wait {
    int mode = 0;
    Page page{};
    std::string saved;
};

// The monitoring plot over a history whose CC curve steps from 0 to 0.5 at
// index 1.00 and to 1 at 2.00, for a quadratic regret about 10 with EE and ER
// of 1, so that a new value's index is its regret.
struct MonitoringRig {
    explicit MonitoringRig(const std::string& keys, int values_per_obs = 1)
        : rig(keys, values_per_obs) {
        Session& session = rig.session;
        session.history.variable_one_name = "demand";
        session.history.variable_two_name = "stock";
        rig.specified({RegretType::QUADRATC, 10.0, 1.0, 1.0}, RegretProgress::kFitted);
        session.fit.equiv_expectancy = 1.0;
        session.fit.objective_er = 1.0;
        for (int i = 0; i < kGridPoints; ++i) {
            session.fit.CumFreq[static_cast<std::size_t>(i)] = i < 100 ? 0.0 : i < 200 ? 0.5 : 1.0;
            session.fit.PoissonFit[static_cast<std::size_t>(i)] = 0.25;
        }
        rig.scripted.front_end.on_key_wait([this](const Machine& m) {
            waits.push_back({m.video_mode(), m.graphics_page(), rig.dir.read(kSaved)});
        });
    }

    // Keyboard input, saved as it is accepted.
    void keyboard() {
        rig.session.console.files.new_data_stream = rig.machine().open_file(kSaved, "w");
    }
    // A batch of new data replayed from a file.
    void batch(const std::string& lines, bool pause) {
        rig.dir.write(kReplayed, lines);
        SessionFiles& files = rig.session.console.files;
        files.new_data_in = rig.machine().open_file(kReplayed, "r");
        rig.session.console.input.file = files.new_data_in.get();
        rig.session.monitoring.monitor_pause = pause;
    }
    void run(HistoryForm form = HistoryForm::kRaw) {
        monitoring_plot(rig.session, form);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_EQ(rig.machine().video_mode(), 3);
    }
    std::string saved() {
        rig.session.console.files.new_data_stream.close();
        return rig.dir.read(kSaved);
    }
    const MonitoringData& data() const { return rig.session.monitoring; }
    std::vector<float> var1() const {
        return {data().NewVar1.begin(), data().NewVar1.begin() + data().new_count};
    }
    std::vector<float> var2() const {
        return {data().NewVar2.begin(), data().NewVar2.begin() + data().new_count};
    }
    // Text row 1 or 2 of a wait, read in one colour.
    std::string row(std::size_t wait, int row, int colour, int width = 38) const {
        return cells_text(waits.at(wait).page, 1, row, width, colour);
    }
    // The colour of the plot point (x, y) at a wait.
    int pixel(std::size_t wait, int x, int y) {
        PlotScreen plot(rig.session);
        cc_plot_frame(plot);
        Point p = world_to_device(plot.graphics, x, y);
        return testing::page_pixel(waits.at(wait).page, p.x, p.y);
    }

    SessionRig rig;
    std::vector<Wait> waits;
};

std::string padded(const std::string& text, std::size_t width = 38) {
    return text + std::string(width - text.size(), ' ');
}

TEST(MonitoringPlot, KeyboardValuesAreCheckedStoredAndSavedAsAccepted) {
    MonitoringRig m(
        "10.5{Enter}{Space}{Esc}"  // accepted: echo, a key, the key loop
        "-{Enter}{Space}"          // not a number
        "-3{Enter}{Space}"         // negative
        "12{Enter}{Space}{Esc}"    // accepted
        "Quit{Enter}");
    m.keyboard();
    m.run();
    EXPECT_EQ(m.var1(), (std::vector<float>{10.5f, 12.0f}));
    EXPECT_EQ(m.var2(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_DOUBLE_EQ(m.data().NewRegret[1], 4.0);
    EXPECT_EQ(m.saved(), " 10.50\n 12.00\nQuit");

    // the prompt in white over "Quit = q" in magenta; the answer echoes behind it
    EXPECT_EQ(m.row(0, 1, kPlotWhite), padded("New Value  1 for demand = "));
    EXPECT_EQ(m.row(0, 2, kPlotMagenta), padded("Quit = q"));
    EXPECT_EQ(m.row(4, 1, kPlotWhite), padded("New Value  1 for demand = 10.5"));
    // the echo waits for a key, already saved in the file
    EXPECT_EQ(m.row(5, 1, kPlotCyan), padded("Regret  1 =   0.25  Index =   0.25  "));
    EXPECT_EQ(m.row(5, 2, kPlotBlack), padded(""));
    EXPECT_EQ(m.waits[5].saved, " 10.50\n");
    // then the key loop over the new curve: a step to 1 at index 0.25, in magenta
    EXPECT_EQ(m.row(6, 1, kPlotCyan, 40), "    Cumulative Capability Monitoring    ");
    EXPECT_EQ(m.pixel(6, 25, 250), kPlotMagenta);
    EXPECT_EQ(m.pixel(6, 100, 150), kPlotWhite);  // the history's rise at 1.00
    EXPECT_EQ(m.pixel(5, 25, 250), kPlotBlack);   // not drawn before the key
    // refusals in magenta, each until a key; the number stays 2
    EXPECT_EQ(m.row(9, 1, kPlotMagenta), padded("Value Not Readable..."));
    EXPECT_EQ(m.row(10, 1, kPlotWhite), padded("New Value  2 for demand = "));
    EXPECT_EQ(m.row(13, 1, kPlotMagenta), padded("Value Negative..."));
    EXPECT_EQ(m.row(14, 1, kPlotWhite), padded("New Value  2 for demand = "));
    // index 4.00 still counts: both values are on the curve
    EXPECT_DOUBLE_EQ(m.data().NewCumf[400], 1.0);
    // the quit ends the plot at once, without another key loop
    EXPECT_EQ(m.waits.back().mode, 4);
}

// A value typed before the key that the pause waits for, or in the key loop
// after it, reaches the next prompt whole.
TEST(MonitoringPlot, AValueTypedAheadIsKeptWhole) {
    MonitoringRig m(
        "40.09{Enter}"
        "10.5{Enter}"              // at once: its first key ends the pause
        "{Space}x1{Enter}"         // the pause, then a key the loop ignores and a 1
        "{Space}{Space}.5{Enter}"  // the pause, Space for HELP, whose key may begin a value
        "{Space}{Esc}q{Enter}");
    m.keyboard();
    m.run();
    EXPECT_EQ(m.var1(), (std::vector<float>{40.09f, 10.5f, 1.0f, 0.5f}));
    EXPECT_EQ(m.saved(), " 40.09\n 10.50\n  1.00\n  0.50\nq");
}

TEST(MonitoringPlot, PairsAreAskedAgainFromTheFirstAfterABadSecondValue) {
    MonitoringRig m(
        "3{Enter}-{Enter}{Space}"   // unreadable second value
        "3{Enter}-2{Enter}{Space}"  // negative second value
        "3{Enter}2{Enter}{Space}{Esc}"
        "7{Enter}q{Enter}",  // quit at the second value
        2);
    m.rig.specified({RegretType::BILINEAR, 0.0, 1.0, 2.0}, RegretProgress::kFitted);
    m.keyboard();
    m.run();
    EXPECT_EQ(m.var1(), (std::vector<float>{3.0f}));
    EXPECT_EQ(m.var2(), (std::vector<float>{2.0f}));
    EXPECT_DOUBLE_EQ(m.data().NewRegret[0], 2.0);  // shortage of 1 at 2 a unit
    EXPECT_EQ(m.saved(), "  3.00   2.00\nq");
    EXPECT_EQ(m.row(2, 1, kPlotCyan), padded("New Value  1 for stock = "));
    EXPECT_EQ(m.row(4, 1, kPlotMagenta), padded("Value Not Readable..."));
    EXPECT_EQ(m.row(5, 1, kPlotWhite), padded("New Value  1 for demand = "));
    EXPECT_EQ(m.row(10, 1, kPlotMagenta), padded("Value Negative..."));
}

// The same new-data file with and without pauses: the same values, the same
// curve; only the waits differ.
TEST(MonitoringPlot, BatchReplaysTheSameWithAndWithoutPauses) {
    const std::string lines = "10.5\n 9.00\nabc\n\n12 ignored\nq\n";
    MonitoringRig paused("{Space}{Esc}{Space}{Esc}{Space}{Esc}{Space}{Esc}");
    paused.batch(lines, true);
    paused.run();
    MonitoringRig straight("{Esc}");
    straight.batch(lines, false);
    straight.run();
    for (MonitoringRig* m : {&paused, &straight}) {
        EXPECT_EQ(m->var1(), (std::vector<float>{10.5f, 9.0f, 12.0f}));
        EXPECT_EQ(m->data().NewCumf, paused.data().NewCumf);
        // the end of the batch stays on the screen until the key loop is left
        EXPECT_EQ(m->row(m->waits.size() - 1, 1, kPlotCyan, 40),
                  "    Cumulative Capability Monitoring    ");
    }
    EXPECT_EQ(paused.row(6, 1, kPlotCyan), padded("End of Batch Input..."));
    EXPECT_EQ(straight.waits.size(), 1u);
    EXPECT_DOUBLE_EQ(straight.data().NewCumf[100], 2.0 / 3.0);
}

TEST(MonitoringPlot, BatchLinesThatHoldNoUsableValueAreNeverStored) {
    struct Case {
        const char* name;
        std::string lines;
        const char* keys;
        std::vector<float> stored;
    };
    const Case cases[] = {
        {"no quit line: the file's end ends the input", "10.5\n12", "{Esc}", {10.5f, 12.0f}},
        {"numbers no float holds", "nan\ninf\n-INF\n1e39\n-1e39\n3.4e38\n", "{Esc}", {3.4e38f}},
        {"a negative value", "-0.5\n-0\n", "{Esc}", {0.0f}},
        {"a quit line first", "q\n10\n", "{Esc}", {}},
        {"an empty file", "", "{Esc}", {}},
        {"a blank quit is no quit", " q\n", "{Esc}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitoringRig m(c.keys);
        m.batch(c.lines, false);
        m.run();
        EXPECT_EQ(m.var1(), c.stored);
    }
}

TEST(MonitoringPlot, BatchPairsBothFromOneLine) {
    // only the line without a second number waits for a key
    MonitoringRig m("{Space}{Esc}", 2);
    m.batch("3 2\n5 abc\n-1 4\n6 -1\nq\n", false);
    m.run();
    EXPECT_EQ(m.var1(), (std::vector<float>{3.0f, 6.0f}));
    EXPECT_EQ(m.var2(), (std::vector<float>{2.0f, -1.0f}));  // the second goes unchecked
    EXPECT_EQ(m.row(0, 1, kPlotMagenta), padded("Value(s) Not Readable..."));
}

TEST(MonitoringPlot, AtMostFourHundredAndOneValues) {
    std::string lines;
    for (int i = 0; i < kMaxNewValues + 4; ++i)
        lines += "10\n";
    MonitoringRig m("");  // the 401st value ends the plot without waiting
    m.batch(lines, false);
    m.run();
    EXPECT_EQ(m.data().new_count, kMaxNewValues);
}

// Keyboard values under each moving statistics option carry on from the
// history, and the file they leave replays to the same values.
TEST(MonitoringPlot, MovingStatisticsCarryOnAndTheirFileReplaysTheSame) {
    struct Case {
        int option;
        std::vector<float> stored;
        const char* saved;
        double previous;
    };
    const Case cases[] = {
        // the difference may be negative: the replay takes the raw value after it
        {1, {2.0f, -4.0f}, "  2.00  12.00\n -4.00   8.00\nq", 8.0},
        {2, {10.0f, 11.0f}, " 10.00  12.00\n 11.00   8.00\nq", 9.5},
        {3, {2.0f, -3.0f}, "  2.00  12.00\n -3.00   8.00\nq", 9.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option));
        auto prepare = [&c](MonitoringRig& m) {
            ProcessHistory& history = m.rig.session.history;
            history.moving_option = c.option;
            history.ewma_weight = 0.5;
            history.ewma_complement = 0.5;
            history.ms_previous = 10.0;
        };
        MonitoringRig typed("12{Enter}{Space}{Esc}8{Enter}{Space}{Esc}q{Enter}");
        prepare(typed);
        typed.keyboard();
        typed.run();
        EXPECT_EQ(typed.var1(), c.stored);
        EXPECT_EQ(typed.var2(), (std::vector<float>{12.0f, 8.0f}));
        EXPECT_DOUBLE_EQ(typed.rig.session.history.ms_previous, c.previous);
        std::string saved = typed.saved();
        EXPECT_EQ(saved, c.saved);

        MonitoringRig replayed("{Esc}");
        prepare(replayed);
        replayed.batch(saved, false);
        replayed.run();
        EXPECT_EQ(replayed.var1(), c.stored);
        EXPECT_EQ(replayed.var2(), typed.var2());
        EXPECT_DOUBLE_EQ(replayed.rig.session.history.ms_previous, c.previous);
    }
    // a hand-edited line of one number holds the value entered
    MonitoringRig edited("{Esc}");
    edited.rig.session.history.moving_option = 1;
    edited.rig.session.history.ms_previous = 10.0;
    edited.batch("12\n2 nan\n", false);
    edited.run();
    EXPECT_EQ(edited.var1(), (std::vector<float>{2.0f}));
    EXPECT_EQ(edited.var2(), (std::vector<float>{12.0f}));
}

TEST(MonitoringPlot, HelpAndTheValueCursorBetweenValues) {
    MonitoringRig m("10.5{Enter}{Space}{F1}xv{Esc}{Esc}q{Enter}");
    m.keyboard();
    m.run(HistoryForm::kSmoothed);
    // waits: 5 for the answer, the echo, the key loop, HELP, the key loop
    // again, the cursor, the key loop, 2 for the quit
    ASSERT_EQ(m.waits.size(), 13u);
    const std::size_t loop = 6, help = 7, back = 8, cursor = 9;
    EXPECT_EQ(m.waits[help].mode, 3);
    // HELP comes back to the plot with the new curve, not the history alone
    EXPECT_EQ(m.waits[back].page, m.waits[loop].page);
    EXPECT_EQ(m.row(cursor, 1, kPlotCyan, 13).substr(1), "Index =1.00 ");
    EXPECT_EQ(cells_text(m.waits[cursor].page, 14, 1, 13, kPlotWhite), "Histy =0.250 ");
    EXPECT_EQ(cells_text(m.waits[cursor].page, 27, 1, 13, kPlotMagenta), "New =1.000   ");
    // the smoothed history is PoissonFit, drawn flat at 0.25
    EXPECT_EQ(m.pixel(loop, 50, 125), kPlotWhite);
}

// S S and S L between values save and print the plot with the new curve.
TEST(MonitoringPlot, SavesAndPrintsTheCurrentCurve) {
    MonitoringRig m("10.5{Enter}{Space}ssmon1{Enter}sl{Esc}q{Enter}");
    m.keyboard();
    m.run();
    const std::size_t loop = 6;
    ASSERT_GT(m.waits.size(), loop);
    EXPECT_EQ(m.pixel(loop, 25, 250), kPlotMagenta);
    EXPECT_EQ(testing::pcx_pixels(m.rig.dir.read("mon1.pcx")),
              testing::page_pixels(m.waits[loop].page));
    EXPECT_FALSE(m.rig.printed.empty());
}

}  // namespace
}  // namespace tvx
