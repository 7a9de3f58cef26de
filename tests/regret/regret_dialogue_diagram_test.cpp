/*
 * Checks the regret function diagram in its two outputs: the full-screen window and the record
 * written to the output file. The diagram closes on a key, so its screen is read from a callback
 * that runs during that wait, while the record is read after the call has returned. The spec in
 * the session supplies the numbers, and the type passed to show_regret_diagram picks the kind, so
 * the tests that look at numbers set both alike. Each case gets a fresh rig, which keeps the
 * output of one kind out of the next.
 */
#include <gtest/gtest.h>

#include "regret/regret_diagram.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::SessionRig;

// Tabs reach the screen as blanks, so the expected rows spell out eight of them.
const std::string kTab(8, ' ');

// The 23 interior rows of the full-screen diagram window while it waits for
// its key, blanks at the right removed.
std::vector<std::string> diagram_rows(RegretSpec function, int type_code) {
    // The single blank is the key that closes the diagram.
    SessionRig rig(" ");
    rig.session.regret.function = function;
    std::vector<std::string> rows;
    // The rows must be collected here, while the window is up; by the time show_regret_diagram
    // returns it has been closed. The callback fills the local rows by reference, which works
    // because the call below ends before this function does.
    rig.scripted.front_end.on_key_wait([&](const Machine& machine) {
        for (int row = 1; row <= 23; ++row) {
            // For a Machine the row comes before the column, the reverse of the order used with a
            // graphics page. Starting at column 1 and taking 78 cells leaves out the border.
            std::string text = cells_text(machine, row, 1, 78);
            // A blank row gives npos, and npos + 1 wraps to 0, so the whole text is erased and the
            // row compares equal to an empty string.
            text.erase(text.find_last_not_of(' ') + 1);
            rows.push_back(text);
        }
        EXPECT_EQ(screen_row(machine, 0),
                  "┌──────────────────────────"
                  " TolVanex Regret Function "
                  "──────────────────────────┐");
        // One cell inside and one on the corner have the same colours, so the frame and the
        // interior are drawn alike.
        EXPECT_EQ(machine.cell(12, 40).attr, make_attr(0, 2));
        EXPECT_EQ(machine.cell(0, 0).attr, make_attr(0, 2));
    });
    show_regret_diagram(rig.session, regret_type_of_code(type_code), true);
    // The work window must again be the top of the window stack; otherwise later output would go
    // to a window other than the one on top.
    EXPECT_EQ(rig.session.console.work_window, rig.session.console.windows.top());
    return rows;
}

void expect_rows(const std::vector<std::string>& rows, const std::vector<std::string>& expected) {
    // Stops before the comparison if the key wait did not happen, or happened more than once,
    // since each wait adds 23 rows.
    ASSERT_EQ(rows.size(), 23u);
    // The expected list may be shorter than the window: rows beyond its end have to be blank, so
    // leftover text at the bottom is caught too.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], i < expected.size() ? expected[i] : "") << "interior row " << i;
}

TEST(RegretDiagram, AbsvalueScreen) {
    // Of the numbers in the spec this kind shows the target alone, in a field of ten with four
    // decimals. The two parameters of 1.0 must not appear.
    expect_rows(diagram_rows({RegretType::ABSVALUE, 10.0, 1.0, 1.0}, 3),
                {
                    "",
                    kTab + "Regret Type:      ABSVALUE",
                    "",
                    kTab + "                                   | Variables Measurement -->",
                    kTab + "    ***                            |                            ***",
                    kTab + "       ***                         |                         ***",
                    kTab + "          ***                      |                      ***",
                    kTab + "             ***                   |                   ***",
                    kTab + "                ***                |                ***",
                    kTab + "                   ***             |             ***",
                    kTab + "                      ***          |          ***",
                    kTab + "                         ***       |       ***",
                    kTab + "                            ***    |    ***",
                    kTab + "                               *** | ***",
                    kTab + "    Regret = 0 -------------------***------------------------------",
                    kTab + "                                   |",
                    kTab + "                                 Target",
                    "",
                    kTab + "TARGET = Value corresponding to ZERO REGRET =   10.0000",
                    "",
                    kTab + "Press a Key to Continue...",
                });
}

TEST(RegretDiagram, LogisticScreen) {
    // A target and a first parameter that differ show that each number reaches its own line. They
    // also fit the formula on the screen: a deviation of 2.0 gives 2 / (2 + 2) = 0.5, the half
    // maximum that the PARM1 line speaks of.
    expect_rows(diagram_rows({RegretType::LOGISTIC, -0.5, 2.0, 1.0}, 7),
                {
                    "",
                    kTab + "Regret Type:      LOGISTIC",
                    "",
                    kTab + "    Regret=1 *****          |  Measurement-->   |          ******",
                    kTab + "                  ******    |                   |    ******",
                    kTab + "                        *****                   *****",
                    kTab + "                            |****           ****|",
                    kTab + "                            |    ***     ***    |",
                    kTab + "                            |       ** **       |",
                    kTab + "    Regret=0 -------------------------*----------------------",
                    kTab + "                            |         |         |",
                    kTab + "                    minus Parm1    Target     plus Parm1",
                    "",
                    kTab + "                REGRET =  DEVIATION  / ( Parm1 + DEVIATION )",
                    "",
                    kTab + "TARGET = Value corresponding to ZERO REGRET =   -0.5000",
                    kTab + "PARM1  = HALF-WIDTH from Target with regret at half MAX. =    2.0000",
                    "",
                    kTab + "Press a Key to Continue...",
                });
}

TEST(RegretDiagram, NoncexptScreenKeepsItsTabs) {
    // Continuation lines start at the third tab stop, 3 x 8 = 24 blanks in.
    const std::string kThreeTabs(24, ' ');
    // This kind has no function to describe, so neither target nor parameters are printed although
    // the spec holds values for them.
    expect_rows(diagram_rows({RegretType::NONCEXPT, 0.0, 1.0, 1.0}, 0),
                {
                    "",
                    kTab + "Regret Type:    NONCEXPT",
                    "",
                    kTab + "Description:    Two variables measurements are required, the",
                    kThreeTabs + "EQUIVALENT NONCONFORMANCES and EXPECTANCY for an",
                    kThreeTabs + "individual production lot.",
                    "",
                    kThreeTabs + "With input data of this type, no Regret Function is",
                    kThreeTabs + "actually specified.  Similarly, no REGRETMEAN and",
                    kThreeTabs + "REGRETVAR are needed to Poissonize the regret.",
                    "",
                    kTab + "Press a Key to Continue...",
                });
}

// A type code and the exact text that the output file must hold once the diagram has closed.
struct RecordCase {
    int code;
    const char* record;
};

// The output-file record of every kind, with its own spacing, and the line
// feed written after the key.
TEST(RegretDiagram, OutputFileRecordOfEveryKind) {
    // The spacing differs between kinds and is part of what is checked: LOGISTIC has two blanks
    // after the colon where the others have six, and some kinds write TARGET with two blanks
    // before the equals sign. Code -1 leaves just the line feed that follows the key.
    const RecordCase cases[] = {
        {1,
         "\nRegret Type:      ATTRIBUT"
         "\nPARM1 = Lower Bound =   -2.2500"
         "\nPARM2 = Upper Bound =    3.1250\n"},
        {2,
         "\nRegret Type:      QUADRATC"
         "\nTARGET = Value corresponding to ZERO REGRET =    1.5000\n"},
        {3,
         "\nRegret Type:      ABSVALUE"
         "\nTARGET = Value corresponding to ZERO REGRET =    1.5000\n"},
        {4,
         "\nRegret Type:      ONESIDED"
         "\nTARGET = Value corresponding to ZERO REGRET =    1.5000"
         "\nPARM1  =   -2.2500 ... -1 for LEFT; +1 for RIGHT\n"},
        {5,
         "\nRegret Type:      BILINEAR"
         "\nPARM1 = Regret / Unit of  Excess  Inventory =   -2.2500"
         "\nPARM2 = Regret / Unit of Inventory Shortage =    3.1250\n"},
        {6,
         "\nRegret Type:      ENDPOINT (quadratic)"
         "\nTARGET  = Value corresponding to ZERO REGRET =    1.5000\n"},
        {7,
         "\nRegret Type:  LOGISTIC"
         "\nTARGET  = Value corresponding to ZERO REGRET =    1.5000"
         "\nPARM1  = HALF-WIDTH from Target with regret at half MAX. =   -2.2500\n"},
        {8,
         "\nRegret Type:      INVTNORM"
         "\nTARGET  = Value corresponding to ZERO REGRET =    1.5000"
         "\nPARM1  = HALF-WIDTH from Target with regret at half MAX. =   -2.2500\n"},
        {9, "\nRegret Type:      RANGEMAX (linear)\n"},
        {0, "\nRegret Type:      NONCEXPT\n"},
        {-1, "\n"},
    };
    for (const RecordCase& c : cases) {
        SessionRig rig(" ");
        // Target, first and second parameter are all different, so a swapped pair would show in
        // the record. All three are exact in binary and need at most three decimals, so printing
        // with four involves no rounding.
        rig.session.regret.function = {regret_type_of_code(c.code), 1.5, -2.25, 3.125};
        show_regret_diagram(rig.session, regret_type_of_code(c.code), true);
        EXPECT_EQ(rig.output_written(), c.record) << "code " << c.code;
    }
}

TEST(RegretDiagram, NoRecordWithoutTheFlagOrTheFile) {
    {
        // Without the flag the file stays empty, even without the line feed that otherwise follows
        // the key.
        SessionRig rig(" ");
        rig.session.regret.function = {RegretType::ABSVALUE, 10.0, 1.0, 1.0};
        show_regret_diagram(rig.session, RegretType::ABSVALUE, false);
        EXPECT_EQ(rig.output_written(), "");
    }
    {
        SessionRig rig(" ");
        rig.session.regret.function = {RegretType::ABSVALUE, 10.0, 1.0, 1.0};
        // Closing the stream before the call stands for a session without an output file. The flag
        // is set, yet the diagram must still appear on the screen and nothing be written.
        rig.session.console.files.output_stream.close();
        show_regret_diagram(rig.session, RegretType::ABSVALUE, true);
        EXPECT_TRUE(rig.some_screen_shows("ZERO REGRET =   10.0000"));
        EXPECT_EQ(rig.output_written(), "");
    }
}

// The closing key comes from the keyboard also while answers come from the
// regret calcs file.
TEST(RegretDiagram, KeyWaitReadsTheKeyboardDuringAReplay) {
    // The blank is on the keyboard and the 3 in the replayed file. Had the wait taken its key from
    // the file, the blank would still be left among the scripted keys.
    SessionRig rig(" ");
    rig.replay("3\n");
    show_regret_diagram(rig.session, RegretType::ABSVALUE, true);
    EXPECT_EQ(rig.scripted.front_end.remaining(), 0u);
    // One wait in total: the diagram asks for its closing key once and does not ask again because
    // of the replay.
    EXPECT_EQ(rig.scripted.front_end.key_waits(), 1);
}

}  // namespace
}  // namespace tvx
