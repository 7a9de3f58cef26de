/*
 * Runs the capability monitoring screen on scripted keystrokes and checks what it shows, stores
 * and writes to disk. One key string serves a whole session: the regret index fit takes its part
 * first, then each call of the screen takes the next, so a prompt added or dropped shifts every
 * later answer, which the all_keys_used checks are there to catch. Histories carry their own
 * regret formula, so that the records in the output file can be compared with sums made here.
 * Session state and the files in the rig's directory last from one screen call to the next, and
 * several tests depend on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/capability_screens.h"
#include "analysis/regret_index_fit.h"
#include "fit_fixtures.h"
#include "pc/session_exit.h"
#include "regret_fit_reference.h"
#include "session/session_flow.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::expect_record;
using testing::SessionRig;
using testing::split_lines;

// The regret index fit with the offered ER and VR, to its end.
const std::string kFitKeys = testing::index_fit_keys("{Enter}{Enter}");
// From the keys before the plot to the menu, with the listing shown.
constexpr const char* kAfterPlot = "y{Space}";

// One kind of history with what is needed to predict its monitoring records. The regret formula
// must agree with the type and constants in function, since the screen works from the one and the
// expected records from the other.
struct History {
    const char* name;
    RegretSpec function;
    std::vector<float> var1, var2;  // var2 empty: single values
    // Above zero the tests expect the moving statistics notice and an extra key to dismiss it.
    int moving_option = 0;
    // The last raw value of the history, from which the first new value is differenced: 10.5 typed
    // after 10.5 is stored as 0.00.
    double ms_previous = 0.0;
    // the regret of a new value, reckoned here from the kind's formula
    std::function<double(double x1, double x2)> regret;
};

// n values around 10 in steps of 0.5, in a scrambled order.
std::vector<float> scattered(int n, float step = 0.5f) {
    // Multiplying by 7 modulo 11 visits all eleven offsets before any repeats: i = 0, 1, 2 give
    // 7.5, 11.0 and 9.0 at the default step, and i = 11 gives 7.5 again. Steps of 0.5 and 0.25 are
    // exact in a float, so sums and differences of these values carry no rounding.
    std::vector<float> values;
    for (int i = 0; i < n; ++i)
        values.push_back(10.0f + static_cast<float>((i * 7) % 11 - 5) * step);
    return values;
}

std::vector<History> histories() {
    // The sixteenth value is 10.5, since 15 * 7 % 11 is 6, one step above 10. The file expected
    // from the moving statistics run rests on it, so another length or step here changes those
    // numbers.
    std::vector<float> raw = scattered(16);
    std::vector<float> differences;
    // Starts at 1 because the first raw value has no predecessor: 16 raw values give 15
    // differences. Each is paired with the later of its two raw values, so the first pair is 3.5
    // beside 11.0.
    for (std::size_t i = 1; i < raw.size(); ++i)
        differences.push_back(raw[i] - raw[i - 1]);
    return {
        {.name = "single values",
         .function = {RegretType::QUADRATC, 10.0, 1.0, 1.0},
         .var1 = scattered(20),
         .var2 = {},
         .moving_option = 0,
         .ms_previous = 0.0,
         .regret = [](double x1, double) { return (x1 - 10.0) * (x1 - 10.0); }},
        // first differences, whose last raw value carries on into monitoring
        {.name = "first differences",
         .function = {RegretType::ABSVALUE, 0.0, 1.0, 1.0},
         .var1 = differences,
         .var2 = std::vector<float>(raw.begin() + 1, raw.end()),
         .moving_option = 1,
         .ms_previous = raw.back(),
         .regret = [](double x1, double) { return std::fabs(x1); }},
        {.name = "pairs",
         .function = {RegretType::BILINEAR, 0.0, 1.0, 2.0},
         .var1 = scattered(12),
         .var2 = scattered(12, 0.25f),
         .moving_option = 0,
         .ms_previous = 0.0,
         .regret = [](double x1,
                      double x2) { return x1 < x2 ? (x2 - x1) * 1.0 : (x1 - x2) * 2.0; }},
    };
}

// The history in the session, fitted with the offered ER and VR.
void fit_history(SessionRig& rig, const History& h) {
    // The history, its options and the regret function must all be in the session before the fit
    // runs, because the fit reads its keys and leaves the expectancy and ER that monitoring builds
    // on.
    rig.history(h.var1, h.var2);
    ProcessHistory& history = rig.session.history;
    history.variable_one_name = "demand";
    history.variable_two_name = "stock";
    history.moving_option = h.moving_option;
    history.ms_previous = h.ms_previous;
    rig.specified(h.function);
    regret_index_fit(rig.session);
}

// A session with the history fitted, then the monitoring screen; new_data
// (when given) is the file lot7.new in the session's directory.
struct ScreenRig {
    // The whole session runs inside the constructor, so a test only inspects the outcome. A
    // history with second values asks the rig for two variables.
    ScreenRig(const History& h, const std::string& keys, const std::string* new_data = nullptr)
        : rig(std::string(kFitKeys) + keys, h.var2.empty() ? 1 : 2) {
        // Written before the screen runs, because batch input opens the file during the call.
        if (new_data != nullptr) rig.dir.write("lot7.new", *new_data);
        fit_history(rig, h);
        capability_monitoring(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
    }
    // The monitoring records of the output file.
    std::string records() {
        std::string output = rig.output_written();
        std::size_t at = output.find("\nMonitoring Frequencies...");
        return at == std::string::npos ? "" : output.substr(at);
    }
    SessionRig rig;
};

// The monitoring records reckoned from the new values as stored: plain sums
// over the cells trunc((100 x noncf) / exptc).
void expect_records(const std::string& records, const History& h, const std::vector<float>& var1,
                    const std::vector<float>& var2, double ee, double er) {
    // var2 must be as long as var1 even for single values, since both are indexed up to n.
    const std::size_t n = var1.size();
    std::vector<double> noncf, exptc;
    std::vector<int> count(kGridPoints, 0);
    for (std::size_t r = 0; r < n; ++r) {
        // EE cancels in the index, leaving regret / er. With er 2, ee 4 and a regret of 3, noncf
        // is 6, exptc is 4 and the cell is 150.
        noncf.push_back(h.regret(var1[r], var2[r]) * ee / er);
        exptc.push_back(ee);
        // Truncation makes the order of arithmetic matter. For noncf 29 and exptc 100, multiplying
        // first gives cell 29, while 100 * 0.29 falls just short of 29 in a double and would give
        // 28.
        double cell = std::trunc(100.0 * noncf[r] / exptc[r]);
        // A value with an index beyond 4.00 enters no cell but still counts in n, so the
        // cumulative column then ends below 1: with one such value among three it stops at 0.67.
        if (cell >= 0.0 && cell <= 400.0) ++count[static_cast<std::size_t>(cell)];
    }
    std::vector<double> freq(kGridPoints), cumf(kGridPoints);
    for (int j = 0; j < kGridPoints; ++j) {
        // The test on n keeps a run without values from dividing by zero.
        freq[j] = n > 0 ? count[j] / static_cast<double>(n) : 0.0;
        cumf[j] = (j > 0 ? cumf[j - 1] : 0.0) + freq[j];
    }
    std::vector<std::string> lines = split_lines(records);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Monitoring Frequencies...");
    EXPECT_EQ(lines[2], " Index, NewFreq,  NewCumf");
    std::size_t at = 3;
    for (int j = 0; j < kGridPoints; ++j) {
        // A row is listed at both ends of the grid and on either side of a step. If only cell 25
        // is occupied, rows 0, 24, 25 and 400 appear. The two end tests come first so that neither
        // neighbour is read outside the vector.
        bool listed = j == 0 || j == 400 || cumf[j] != cumf[j - 1] || cumf[j] != cumf[j + 1];
        if (!listed) continue;
        ASSERT_LT(at, lines.size());
        SCOPED_TRACE("grid row " + std::to_string(j));
        expect_record(lines[at++], "%5.2lf %6.2f %6.2f", {j * 0.01, freq[j], cumf[j]});
    }
    // Besides the n value rows, six lines remain after the grid: two empty, two headings and two
    // empty at the close. The exact count also rejects extra grid rows, and it guards the indexing
    // below.
    ASSERT_EQ(lines.size(), at + 6 + n);
    EXPECT_EQ(lines[at], "");
    EXPECT_EQ(lines[at + 1], "");
    EXPECT_EQ(lines[at + 2], "Capability Monitoring Calculations...");
    EXPECT_EQ(lines[at + 3], " exptc  noncf  var1   var2   index");
    for (std::size_t r = 0; r < n; ++r)
        expect_record(lines[at + 4 + r], "%6.2f %6.2f %6.2lf %6.2lf %6.2lf",
                      {exptc[r], noncf[r], var1[r], var2[r], noncf[r] / exptc[r]});
    EXPECT_EQ(lines[at + 4 + n], "");
    EXPECT_EQ(lines[at + 5 + n], "") << "the records end with an empty line";
}

// Keyboard monitoring after each kind of history, one answer of it junk; then
// its new-data file replayed in batch mode with and without pauses gives the
// same records, and all of them match a reckoning of their own.
TEST(CapabilityMonitoring, KeyboardRecordsAndTheirBatchReplaysAgree) {
    for (const History& h : histories()) {
        SCOPED_TRACE(h.name);
        bool pairs = !h.var2.empty();
        bool moving = h.moving_option > 0;
        std::string notice = moving ? "{Space}" : "";
        // The lone point is the junk answer: it is refused and adds no value, so the single kinds
        // end with three values and the pairs with two. For pairs each value takes two entries.
        std::string values = pairs ? "10.5{Enter}9{Enter}{Space}{Esc}.{Enter}{Space}"
                                     "13{Enter}12.5{Enter}{Space}{Esc}q{Enter}"
                                   : "10.5{Enter}{Space}{Esc}.{Enter}{Space}"
                                     "13{Enter}{Space}{Esc}8.25{Enter}{Space}{Esc}q{Enter}";
        // The name is typed with .dat on purpose; the checks below expect the extension to be
        // replaced by .new.
        ScreenRig typed(h, notice + "rklot7.dat{Enter}{Space}{Enter}{Space}" + values + kAfterPlot);
        const MonitoringData& data = typed.rig.session.monitoring;
        const SessionFiles& files = typed.rig.session.console.files;
        EXPECT_EQ(files.new_data_base, "lot7.new");
        EXPECT_EQ(files.new_data_created, std::vector<std::string>{"lot7.new"});
        std::string saved = typed.rig.dir.read("lot7.new");
        // Only the first new_count entries belong to this run. Taking the stored floats rather
        // than the typed text lets the reckoning start from the same numbers as the screen,
        // differences included.
        std::vector<float> var1(data.NewVar1.begin(), data.NewVar1.begin() + data.new_count);
        std::vector<float> var2(data.NewVar2.begin(), data.NewVar2.begin() + data.new_count);
        if (pairs) {
            EXPECT_EQ(saved, " 10.50   9.00\n 13.00  12.50\nq");
        } else if (moving) {
            // differences from the history's last raw value, 10.5, then the raw values
            EXPECT_EQ(saved, "  0.00  10.50\n  2.50  13.00\n -4.75   8.25\nq");
            EXPECT_TRUE(
                typed.rig.some_screen_shows("Although you have chosen to form Moving Statistics,"));
        } else {
            EXPECT_EQ(saved, " 10.50\n 13.00\n  8.25\nq");
        }
        std::string records = typed.records();
        double ee = typed.rig.session.fit.equiv_expectancy;
        double er = typed.rig.session.fit.objective_er;
        expect_records(records, h, var1, var2, ee, er);
        // the listing on screen, the same rows
        EXPECT_TRUE(typed.rig.some_screen_shows("The Outputs are..."));
        char row[64];
        // The screen listing sets the second and third columns together without a space, unlike
        // the row in the output file, so the two formats cannot be shared.
        std::snprintf(row, sizeof row, "%6.2f %6.2f%6.2f %6.2f %6.2f ", data.NewExptc[0],
                      data.NewNoncf[0], data.NewVar1[0], data.NewVar2[0],
                      data.NewNoncf[0] / data.NewExptc[0]);
        EXPECT_TRUE(typed.rig.some_screen_shows(row)) << row;

        // The replays must accept as many values as were typed, and this count also sets how many
        // pause keys they need.
        int accepted = data.new_count;
        for (bool pause : {true, false}) {
            SCOPED_TRACE(pause ? "batch with pauses" : "batch without pauses");
            std::string plot_keys = "{Esc}";
            // Without pauses one Esc leaves the finished plot. With them there is one stop before
            // the values and one after each, so three values take four pairs of Space and Esc.
            if (pause) {
                plot_keys = "{Space}{Esc}";
                for (int i = 0; i < accepted; ++i)
                    plot_keys += "{Space}{Esc}";
            }
            std::string keys = notice + "rblot7{Enter}" + (pause ? "{Enter}" : "n") +
                               "{Space}{Enter}{Space}" + plot_keys + kAfterPlot;
            // Replays the very text the typed run saved, in a fresh session with its own fit, so
            // equal records show that the file alone carries the values over.
            ScreenRig batch(h, keys, &saved);
            EXPECT_EQ(batch.rig.session.monitoring.new_count, accepted);
            EXPECT_EQ(batch.records(), records);
            // A replayed file is input, so it must not be listed as created by the session.
            EXPECT_TRUE(batch.rig.session.console.files.new_data_created.empty());
        }
    }
}

const History kSingles = histories()[0];

// The screen up to the plot, and an empty plot quit at once.
constexpr const char* kStairsToPlot = "{Space}{Enter}{Space}";

TEST(CapabilityMonitoring, AsksAgainForItsKeysAndNamesTheNewDataFile) {
    // Each x is a wrong key, one at the R or S question and one at the K or B question, and both
    // must be asked again. The second half, from s on, is left for the second call below.
    SessionRig rig(std::string(kFitKeys) + "xrxklot7.dat{Enter}" + kStairsToPlot +
                   "q{Enter}{Enter}{Space}" + "sk{Esc}" + kStairsToPlot + "q{Enter}{Enter}{Space}");
    fit_history(rig, kSingles);
    capability_monitoring(rig.session);
    for (const char* text : {
             "Display Historical Capability in R = Raw     ...or",
             "Press either R  or  S  ...Try Again --> ",
             "Press either K  or  B  ...Try Again --> ",
             "Keyboard Input of New Data Selected...",
             "Specify filename to save New Keyboard Input [tolvanex] : lot7.dat",
             "Show Cumulative Distributions as Stair-Steps ? [Y|n] :",
             "Between data-entry prompts, press F1 or Space Bar for HELP.",
             "and Start Capability Monitoring in MAGENTA...",
             "View Listing of Results Now? [N|y] :",
             "Capability Monitoring is Complete...",
             // the regret diagram of the current function
             "REGRET = ( Value - Target )^2",
         })
        EXPECT_TRUE(rig.some_screen_shows(text)) << text;
    EXPECT_FALSE(rig.some_screen_shows("Pause at each New Data Value"));
    // Quitting before any value still writes the closing q, which ends the file without a newline.
    EXPECT_EQ(rig.dir.read("lot7.new"), "q");

    // again: the base name alone is offered, and Esc keeps it
    capability_monitoring(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_TRUE(rig.some_screen_shows("Specify filename to save New Keyboard Input [lot7] : "));
    EXPECT_EQ(rig.session.console.files.new_data_base, "lot7.new");
    // Enter at the stair-steps question takes the offered Y.
    EXPECT_TRUE(rig.session.plot_state.cc_stair_steps);
}

TEST(CapabilityMonitoring, NewDataFilesThatCannotBeUsed) {
    struct Case {
        const char* name;
        const char* keys;  // input key and file name
        // Directories created under the names of files the screen will try to write. Opening a
        // directory for writing fails whatever the user's permissions, so the failure can be
        // relied on.
        std::vector<std::string> directories;
        std::vector<const char*> texts;
        const char* saved_as;  // the new data's file, or "" for none
    };
    const Case cases[] = {
        {"a batch file that cannot be read",
         "rblot7{Enter}{Space}",
         {},
         {"Batch Input of New Data Selected...", "The New Data Batch Input file is to be: lot7.new",
          "Cannot read Batch Input file: lot7.new",
          "...using Keyboard Input from standard Infile, stdin."},
         "tolvanex.new"},
        {"a save file that cannot be written",
         "rklot7{Enter}{Space}",
         {"lot7.new"},
         {"Cannot write to Keyboard save file : lot7.new",
          "...using default Keyboard file name : tolvanex.new."},
         "tolvanex.new"},
        {"nor its default",
         "rklot7{Enter}{Space}",
         {"lot7.new", "tolvanex.new"},
         {"Cannot write to Keyboard save file : lot7.new",
          "Cannot open default Keyboard file : tolvanex.new."},
         ""},
    };
    // In each case the screen must fall back to the keyboard and still accept the value, even when
    // no file can be opened to save it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // one value typed, whatever happened to the file
        std::string keys =
            std::string(c.keys) + kStairsToPlot + "10.5{Enter}{Space}{Esc}q{Enter}" + kAfterPlot;
        SessionRig rig(std::string(kFitKeys) + keys);
        for (const std::string& directory : c.directories)
            std::filesystem::create_directory(rig.dir.path() / directory);
        fit_history(rig, kSingles);
        capability_monitoring(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        for (const char* text : c.texts)
            EXPECT_TRUE(rig.some_screen_shows(text)) << text;
        EXPECT_FALSE(rig.some_screen_shows("Pause at each New Data Value"));
        EXPECT_EQ(rig.session.monitoring.new_count, 1);
        const SessionFiles& files = rig.session.console.files;
        // The created list must be empty exactly when the case expects no file.
        EXPECT_EQ(files.new_data_created.empty(), *c.saved_as == '\0');
        if (*c.saved_as != '\0') {
            EXPECT_EQ(files.new_data_base, c.saved_as);
            EXPECT_EQ(rig.dir.read(c.saved_as), " 10.50\nq");
        }
        // Where a directory was planted under this name the path does exist, so the check applies
        // only to the unreadable batch file.
        EXPECT_FALSE(rig.dir.exists("lot7.new") && c.directories.empty())
            << "the file that could not be read is never created";
    }
}

TEST(CapabilityMonitoring, RefusesBeforeAFitAndForAnExpectancyOfZero) {
    struct Case {
        const char* name;
        RegretProgress progress;
        double ee;
        const char* line;
    };
    // Each case breaks a single condition: the first has a usable expectancy but no fit, the
    // second is marked as fitted but has an expectancy of zero.
    const Case cases[] = {
        {"no fit", RegretProgress::kSpecified, 1.0, "before invoking the Capability Monitoring"},
        {"counts averaging 0", RegretProgress::kFitted, 0.0,
         "the fitted curves need an Expectancy above zero,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A single Space is supplied because a refusal shows one message and asks nothing.
        SessionRig rig("{Space}");
        rig.history({0.0f, 0.0f}, {1.0f, 1.0f});
        rig.specified({RegretType::NONCEXPT, 0.0, 1.0, 1.0}, c.progress);
        rig.session.fit.equiv_expectancy = c.ee;
        // A marker value: had the screen rebuilt the cumulative frequencies before refusing, 0.5
        // would not be left in the first cell.
        rig.session.fit.CumFreq.fill(0.5);
        capability_monitoring(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        // Asserted rather than expected, because the next line indexes the first screen.
        ASSERT_EQ(rig.screens.size(), 1u);
        EXPECT_NE(rig.screens[0].find(c.line), std::string::npos) << rig.screens[0];
        EXPECT_EQ(rig.session.fit.CumFreq[0], 0.5) << "nothing rebuilt";
        EXPECT_TRUE(rig.session.console.files.new_data_created.empty());
        EXPECT_FALSE(rig.dir.exists("tolvanex.new"));
        EXPECT_EQ(testing::cells_text(rig.machine(), 2, 1, 40), std::string(40, ' '))
            << "the window is cleared";
    }
}

}  // namespace
}  // namespace tvx

namespace tvx {
namespace {

// A replayed file and then a typed one over earlier values: the typed file
// keeps the earlier values beside it, and the reminders name it alone.
TEST(CapabilityMonitoring, RemindersNameTheCreatedFilesAndTheKeptValues) {
    // The first run replays batch3 without pauses; the second types one value into lot7, a file
    // that already exists.
    SessionRig rig(std::string(kFitKeys) + "rbbatch3{Enter}n" + kStairsToPlot + "{Esc}" +
                   kAfterPlot + "rklot7{Enter}" + kStairsToPlot +
                   "10.5{Enter}{Space}{Esc}q{Enter}" + kAfterPlot);
    rig.dir.write("batch3.new", " 12.00\n  9.50\nq");
    rig.dir.write("lot7.new", " 11.00\n 11.50\nq");
    fit_history(rig, kSingles);
    capability_monitoring(rig.session);
    capability_monitoring(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_EQ(rig.dir.read("lot7.new"), " 10.50\nq");
    // Typing over an existing file keeps its former contents as a .bak copy, while the replayed
    // batch3 is neither rewritten nor copied.
    EXPECT_EQ(rig.dir.read("lot7.new.bak"), " 11.00\n 11.50\nq");
    EXPECT_EQ(rig.dir.read("batch3.new"), " 12.00\n  9.50\nq");
    EXPECT_FALSE(rig.dir.exists("batch3.new.bak"));

    // Closing ends in an exception rather than a return, and the farewell text is read from the
    // session afterwards.
    EXPECT_THROW(close_session(rig.session), SessionExit);
    const std::string& farewell = rig.session.farewell;
    EXPECT_EQ(farewell.find("batch3"), std::string::npos) << farewell;
    // The farewell gives the copy by its absolute, normalised path, though it names the new file
    // by its base name alone.
    std::string copy =
        std::filesystem::absolute(rig.dir.path() / "lot7.new.bak").lexically_normal().string();
    EXPECT_NE(farewell.find("\nTOLVANEX created a New Data Input file... lot7.new\n"
                            "\n\tYou can edit & UPDATE the lot7 [.new] Input"
                            "\n\tfile to CONTINUE... Capability Monitoring.\n\n"
                            "\tThe earlier lot7.new was kept as... " +
                            copy + "\n\n"),
              std::string::npos)
        << farewell;
}

}  // namespace
}  // namespace tvx

namespace tvx {
namespace {

// Monitoring runs that quit before their first value write a file without
// values: it never replaces the copy of the last one that had them.
TEST(CapabilityMonitoring, RunsWithoutValuesKeepTheLastValuesKept) {
    std::string quit_at_once =
        std::string("rklot7{Enter}") + kStairsToPlot + "q{Enter}" + kAfterPlot;
    // Two runs are needed. The first moves the old values into the copy and leaves a file holding
    // only q; the second finds that file without values and must leave the copy alone.
    SessionRig rig(std::string(kFitKeys) + quit_at_once + "r" + quit_at_once);
    rig.dir.write("lot7.new", " 11.00\n 11.50\n");  // cut: a session killed after two values
    fit_history(rig, kSingles);
    capability_monitoring(rig.session);
    capability_monitoring(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_EQ(rig.dir.read("lot7.new"), "q");
    EXPECT_EQ(rig.dir.read("lot7.new.bak"), " 11.00\n 11.50\n");
}

}  // namespace
}  // namespace tvx
