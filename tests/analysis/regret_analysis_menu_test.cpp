#include <gtest/gtest.h>

#include <cmath>

#include "analysis/capability_screens.h"
#include "fit_fixtures.h"
#include "regret_fit_reference.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::index_fit_keys;
using testing::kTwelve;
using testing::SessionRig;

// The cells of a screen row from col on, as plain ASCII.
std::string row_from(const Machine& machine, int row, int col, int width) {
    std::string text;
    for (int c = col; c < col + width; ++c)
        text += static_cast<char>(machine.cell(row, c).ch);
    return text;
}

TEST(RegretAnalysisMenu, OtherKeysAskAgainOnThePromptLine) {
    SessionRig rig("xR");
    regret_analysis_menu(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    const Machine& machine = rig.scripted.machine;
    // interior from row 7, column 21
    EXPECT_EQ(row_from(machine, 7, 21, 25), "     REGRET Analysis MENU");
    EXPECT_EQ(row_from(machine, 19, 21, 28), " R = Return to Main Menu    ");
    ASSERT_EQ(rig.screens.size(), 2u);
    EXPECT_NE(rig.screens[0].find(" Choice --> "), std::string::npos);
    // the prompt line is overwritten, the menu is not drawn again
    EXPECT_EQ(row_from(machine, 21, 21, 27), " Press S I L C A or R --> R");
}

// The example of the regret calcs file: ABSVALUE with target 10 chosen
// through S, one fit through I with ER 2.5 and VR 4. Renamed to .reg, the
// file repeats the same analysis through A, once per A, from its first line.
TEST(RegretAnalysisMenu, TheAbsvalueExampleReplaysThroughAutomaticCalcs) {
    const char* expected_calcs = "3\n 10.0000\n  2.5000\n  4.0000\n";
    std::string output;
    {
        SessionRig rig("s3y10{Enter}{Space}i" + index_fit_keys("2.5{Enter}4{Enter}") + "r");
        rig.history(kTwelve);
        // batch input leaves the history file as the source: the menu takes the keyboard
        rig.dir.write("batch.hst", "1\n");
        FileStream batch = rig.scripted.machine.open_file("batch.hst", "r");
        rig.session.console.input.file = batch.get();
        regret_analysis_menu(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_EQ(rig.calcs_written(), expected_calcs);
        output = rig.output_written();
    }
    std::vector<std::string> lines = testing::split_lines(output);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Regret Type:      ABSVALUE");
    EXPECT_EQ(lines[2], "TARGET = Value corresponding to ZERO REGRET =   10.0000");
    std::vector<double> regrets;
    for (float value : kTwelve)
        regrets.push_back(std::fabs(value - 10.0));
    testing::ReferenceFit ref = testing::reference_fit(regrets, 2.5, 4.0);
    std::size_t at = testing::expect_iteration_records(lines, 4, ref);
    EXPECT_EQ(testing::expect_listing_records(lines, at, ref), lines.size());

    for (int runs : {1, 2}) {
        SCOPED_TRACE(std::to_string(runs) + " automatic runs");
        std::string keys;
        for (int run = 0; run < runs; ++run)
            keys += "a{Space}" + index_fit_keys("");
        SessionRig rig(keys + "r");
        rig.history(kTwelve);
        rig.saved_calcs(expected_calcs);
        regret_analysis_menu(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        std::string calcs, records;
        for (int run = 0; run < runs; ++run) {
            calcs += expected_calcs;
            records += output;
        }
        EXPECT_EQ(rig.calcs_written(), calcs);
        EXPECT_EQ(rig.output_written(), records);
        EXPECT_EQ(rig.session.regret.progress, RegretProgress::kFitted);
        EXPECT_TRUE(rig.session.console.input.is_keyboard());
    }
}

TEST(RegretAnalysisMenu, AutomaticCalcsNeedASavedFile) {
    SessionRig rig("A{Space}r");
    rig.history(kTwelve);
    rig.specified({RegretType::QUADRATC, 1.0, 1.0, 1.0});
    regret_analysis_menu(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    for (const char* line :
         {"You cannot perform Automatic Regret Calcs", "unless you have used Batch History Input,",
          "and have SAVED Regret Function Parameters",
          "in a .REG with the same FileName as your Output..."})
        EXPECT_TRUE(rig.some_screen_shows(line)) << line;
    EXPECT_TRUE(rig.some_screen_shows(" Automatic Regret Calcs "));
    EXPECT_EQ(rig.session.regret.function.type, RegretType::QUADRATC);
    EXPECT_EQ(rig.session.regret.progress, RegretProgress::kSpecified);
    EXPECT_EQ(rig.calcs_written(), "");
    EXPECT_EQ(rig.output_written(), "");
}

struct ReplayCase {
    const char* name;
    const char* saved;  // the .reg file
    bool pairs;
    bool plotted;             // the automatic fit got as far as its P-P plot (two keys)
    const char* shown;        // at the key that ends the automatic fit
    std::string typed;        // the keys of the I that follows
    RegretProgress progress;  // after that I
};

// However an automatic run ends, it waits for its last key and the keyboard
// answers again afterwards: here the I that follows each run is typed.
TEST(RegretAnalysisMenu, TheKeyboardComesBackAfterEveryAutomaticRun) {
    const ReplayCase cases[] = {
        // the fit reads nothing from the file
        {.name = "NONCEXPT",
         .saved = "0\n",
         .pairs = true,
         .plotted = true,
         .shown = "End of Regret and Equivalent",
         .typed = "{Esc}{Esc}{Space}",
         .progress = RegretProgress::kFitted},
        {.name = "ER error",
         .saved = "3\n10\n-1\n",
         .pairs = false,
         .plotted = false,
         .shown = "ERROR: Expected Regret must be Strictly Positive...",
         .typed = index_fit_keys("2.5{Enter}4{Enter}"),
         .progress = RegretProgress::kFitted},
        {.name = "VR error",
         .saved = "3\n10\n2\n0\n",
         .pairs = false,
         .plotted = false,
         .shown = "ERROR: Variance of Regret must be Strictly Positive...",
         .typed = index_fit_keys("2.5{Enter}4{Enter}"),
         .progress = RegretProgress::kFitted},
        {.name = "abandon",
         .saved = "A\n",
         .pairs = false,
         .plotted = false,
         .shown = "You must Specify a non-Zero Regret Function",
         .typed = "{Space}",
         .progress = RegretProgress::kSpecified},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A, the diagram's key, the automatic fit's plot and last key, then I
        std::string plot_keys = c.plotted ? "{Esc}{Esc}" : "";
        SessionRig rig("a{Space}" + plot_keys + "{Space}i" + c.typed + "r");
        if (c.pairs) {
            rig.history({0, 1, 3, 0, 2}, {1, 1, 1, 1, 1});
        } else {
            rig.history(kTwelve);
        }
        rig.saved_calcs(c.saved);
        regret_analysis_menu(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        std::size_t closing = c.plotted ? 4 : 2;
        ASSERT_GE(rig.screens.size(), closing + 2);
        EXPECT_NE(rig.screens[closing].find(c.shown), std::string::npos) << rig.screens[closing];
        EXPECT_NE(rig.screens[closing + 1].find("REGRET Analysis MENU"), std::string::npos);
        EXPECT_EQ(rig.session.regret.progress, c.progress);
        EXPECT_TRUE(rig.session.console.input.is_keyboard());
    }
}

struct RefusalCase {
    char key;
    RegretProgress progress;
    RegretType type;
    bool index_fit_done;
    const char* title;
    const char* shown;
};

// Composite and gamma fits: each refuses in its own window until its own
// prerequisite holds.
TEST(RegretAnalysisMenu, CompositeAndGammaFitsRefuseWithoutTheirPrerequisite) {
    const RefusalCase cases[] = {
        {'c', RegretProgress::kFitted, RegretType::ABSVALUE, false,
         " Composite Poisson Lack-of-Fit ", "You must test Poisson Lack-of-Fit to individual"},
        {'q', RegretProgress::kSpecified, RegretType::ABSVALUE, true,
         " Gamma Q-Q Probability Plots ", "and perform Regret INDEX Calculations"},
        {'Q', RegretProgress::kFitted, RegretType::NONE, true, " Gamma Q-Q Probability Plots ",
         "before testing Gamma Lack-of-Fit..."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " " + c.shown);
        SessionRig rig(std::string(1, c.key) + "{Space}r");
        rig.history(kTwelve);
        rig.specified({c.type, 1.0, 1.0, 1.0}, c.progress);
        rig.session.regret.index_fit_done = c.index_fit_done;
        regret_analysis_menu(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        ASSERT_EQ(rig.screens.size(), 3u);
        EXPECT_NE(rig.screens[1].find(c.title), std::string::npos);
        EXPECT_NE(rig.screens[1].find(c.shown), std::string::npos) << rig.screens[1];
        EXPECT_EQ(rig.session.regret.progress, c.progress);
        EXPECT_EQ(rig.output_written(), "");
    }
}

// After an index fit C and Q run their screens to the end, each through its
// plot, and record in the output file after the index fit's records.
TEST(RegretAnalysisMenu, CompositeAndGammaFitsRunAfterAnIndexFit) {
    SessionRig rig("i" + index_fit_keys("2.5{Enter}4{Enter}") +
                   "C{Enter}{Space}{Esc}{Esc}{Space}"
                   "q{Enter}{Space}{Esc}{Esc}{Space}r");
    rig.history(kTwelve);
    rig.specified({RegretType::ABSVALUE, 10.0, 1.0, 1.0});
    regret_analysis_menu(rig.session);
    EXPECT_TRUE(rig.all_keys_used());
    EXPECT_EQ(rig.plot_key_waits, 6);
    EXPECT_TRUE(rig.some_screen_shows("End of Composite Lack-of-Fit Calcs...PRESS a KEY"));
    EXPECT_TRUE(rig.some_screen_shows("End of Gamma Fitting Calculations...PRESS a KEY"));
    std::string output = rig.output_written();
    std::size_t composite = output.find("\nComposite Poisson Lack-of-Fit...");
    std::size_t gamma = output.find("\nGamma Lack-of-Fit...");
    ASSERT_NE(composite, std::string::npos);
    ASSERT_NE(gamma, std::string::npos);
    EXPECT_LT(output.find("\nIndex,  ObsFreq,  CumFreq, and Poisson Fit..."), composite);
    EXPECT_LT(composite, gamma);
}

}  // namespace
}  // namespace tvx
