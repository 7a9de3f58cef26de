#include <gtest/gtest.h>

#include "regret/regret_diagram.h"
#include "regret/regret_function_menu.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::SessionRig;

// What the session holds before the dialogue in most cases below: values
// that differ from every answer, so that a value asked by mistake shows.
constexpr RegretSpec kEarlier{RegretType::NONCEXPT, 5.0, 3.0, 4.0};

void expect_spec(const RegretSpec& actual, const RegretSpec& expected, const std::string& what) {
    EXPECT_EQ(actual.type, expected.type) << what;
    EXPECT_DOUBLE_EQ(actual.target, expected.target) << what;
    EXPECT_DOUBLE_EQ(actual.parm1, expected.parm1) << what;
    EXPECT_DOUBLE_EQ(actual.parm2, expected.parm2) << what;
}

// The example of the regret calcs file: ABSVALUE with target 10. The dialogue
// writes the choice and the target; the index fit adds ER and VR later.
TEST(RegretDialogue, AbsvalueExampleWritesTheCalcsFileAndReplaysIt) {
    std::string written;
    {
        SessionRig rig("3y10{Enter}");
        regret_function_menu(rig.session);
        EXPECT_EQ(rig.scripted.front_end.remaining(), 0u);
        EXPECT_EQ(rig.session.regret.progress, RegretProgress::kSpecified);
        expect_spec(rig.session.regret.function, {RegretType::ABSVALUE, 10.0, 1.0, 1.0}, "typed");
        written = rig.calcs_written();
        EXPECT_EQ(written, "3\n 10.0000\n");
    }
    // Renamed to .reg, the file gives the same function without a key; the
    // new .xxx repeats the replayed lines.
    SessionRig rig("");
    rig.replay(written);
    regret_function_menu(rig.session);
    EXPECT_EQ(rig.session.regret.progress, RegretProgress::kSpecified);
    expect_spec(rig.session.regret.function, {RegretType::ABSVALUE, 10.0, 1.0, 1.0}, "replayed");
    EXPECT_EQ(rig.calcs_written(), written);
}

struct KindCase {
    const char* keys;
    int values_per_obs;
    const char* calcs;    // the lines the dialogue adds to the .xxx file
    RegretSpec function;  // after the dialogue, starting from kEarlier
};

// Every kind: its choice line, its number lines in order, the values it
// sets, and that a replay of what it wrote sets the same.
TEST(RegretDialogue, EveryKindRecordsItsAnswersAndReplaysThem) {
    const KindCase cases[] = {
        {"1y2{Enter}7{Enter}", 1, "1\n  2.0000\n  7.0000\n", {RegretType::ATTRIBUT, 5.0, 2.0, 7.0}},
        {"2y-1.5{Enter}", 1, "2\n -1.5000\n", {RegretType::QUADRATC, -1.5, 3.0, 4.0}},
        // Enter keeps the offered target
        {"3y{Enter}", 1, "3\n  5.0000\n", {RegretType::ABSVALUE, 5.0, 3.0, 4.0}},
        // the direction is offered as -1, not the earlier 3
        {"4y10{Enter}{Enter}",
         1,
         "4\n 10.0000\n -1.0000\n",
         {RegretType::ONESIDED, 10.0, -1.0, 4.0}},
        {"4y10{Enter}+1{Enter}",
         1,
         "4\n 10.0000\n  1.0000\n",
         {RegretType::ONESIDED, 10.0, 1.0, 4.0}},
        {"5y2{Enter}.5{Enter}",
         2,
         "5\n  2.0000\n  0.5000\n",
         {RegretType::BILINEAR, 5.0, 2.0, 0.5}},
        {"6y1{Enter}", 2, "6\n  1.0000\n", {RegretType::ENDPOINT, 1.0, 3.0, 4.0}},
        {"7y0{Enter}2{Enter}", 1, "7\n  0.0000\n  2.0000\n", {RegretType::LOGISTIC, 0.0, 2.0, 4.0}},
        // a half-width of 0 is taken (the evaluation uses the limits)
        {"8y1{Enter}0{Enter}", 1, "8\n  1.0000\n  0.0000\n", {RegretType::INVTNORM, 1.0, 0.0, 4.0}},
        {"9y", 2, "9\n", {RegretType::RANGEMAX, 0.0, 3.0, 4.0}},
        {"0y", 2, "0\n", {RegretType::NONCEXPT, 5.0, 3.0, 4.0}},
        // Enter at the confirmation is yes
        {"9{Enter}", 2, "9\n", {RegretType::RANGEMAX, 0.0, 3.0, 4.0}},
        // abandons write nothing; keys outside the menu's set are ignored
        {"Ay", 1, "", {RegretType::NONE, 5.0, 3.0, 4.0}},
        {"xq{Enter}", 2, "", {RegretType::NONE, 5.0, 3.0, 4.0}},
    };
    for (const KindCase& kind : cases) {
        std::string written;
        {
            SessionRig rig(kind.keys, kind.values_per_obs);
            rig.session.regret.function = kEarlier;
            regret_function_menu(rig.session);
            EXPECT_EQ(rig.scripted.front_end.remaining(), 0u) << kind.keys;
            EXPECT_EQ(rig.session.regret.progress, RegretProgress::kSpecified) << kind.keys;
            expect_spec(rig.session.regret.function, kind.function, kind.keys);
            written = rig.calcs_written();
            EXPECT_EQ(written, kind.calcs) << kind.keys;
        }
        SessionRig rig("", kind.values_per_obs);
        rig.session.regret.function = kEarlier;
        rig.replay(written);
        regret_function_menu(rig.session);
        expect_spec(rig.session.regret.function, kind.function,
                    std::string("replay of ") + kind.keys);
        EXPECT_EQ(rig.calcs_written(), written) << kind.keys;
    }
}

// The menu shown again after a declined choice looks as it did the first time.
TEST(RegretDialogue, MenuWindowAndPrompts) {
    SessionRig rig("7n7y1{Enter}2{Enter}");
    std::vector<std::vector<std::string>> showings;  // the menu rows at its two key waits
    rig.scripted.front_end.on_key_wait([&](const Machine& machine) {
        if (rig.screens.size() == 0 || rig.screens.size() == 2) {
            std::vector<std::string>& menu_rows = showings.emplace_back();
            for (int row = 5; row < 21; ++row)
                menu_rows.push_back(cells_text(machine, row, 51, 25));
            EXPECT_EQ(machine.cell(4, 50).ch, 218);  // the single-line frame's corners
            EXPECT_EQ(machine.cell(21, 76).ch, 217);
            EXPECT_EQ(machine.cell(4, 50).attr, make_attr(7, 1));
            EXPECT_EQ(machine.cell(5, 52).attr, make_attr(7, 1));
        }
        rig.screens.push_back(screen_text(machine));
    });
    regret_function_menu(rig.session);

    const char* expected[] = {
        " REGRET Function MENU    ", "                         ", " 1...GOAL-POSTS          ",
        " 2...QUADRATIC           ", " 3...ABSVALUE            ", " 4...1-SIDED QUADRATIC   ",
        " 5...BILINEAR            ", " 6...END-POINT QUADRATIC ", " 7...LOGISTIC            ",
        " 8...INVERTED NORMAL     ", " 9...RANGEMAX            ", " 0...NONCONFORM/EXPTANCY ",
        " A...Abandon/Quit        ", "                         ", " Choice -->              ",
        "                         ",
    };
    ASSERT_EQ(showings.size(), 2u);
    for (const std::vector<std::string>& menu_rows : showings) {
        ASSERT_EQ(menu_rows.size(), std::size(expected));
        for (std::size_t i = 0; i < menu_rows.size(); ++i)
            EXPECT_EQ(menu_rows[i], expected[i]) << i;
    }
    const Machine& machine = rig.scripted.machine;

    EXPECT_TRUE(rig.some_screen_shows("Bounded Maximum Regret: ...as deviation from target"));
    EXPECT_TRUE(rig.some_screen_shows("Do you wish to continue with this choice? [Y|n] :"));
    EXPECT_TRUE(rig.some_screen_shows("Enter TARGET Value   [   0.000] :"));
    EXPECT_TRUE(rig.some_screen_shows("Enter HALF-WIDTH     [   1.000] :"));
    // the work window is left cleared
    EXPECT_EQ(cells_text(machine, 2, 1, 60), std::string(60, ' '));
}

// Declining goes back to the menu with the code already recorded; a replay
// confirms every choice, so it takes the next line as the first parameter.
TEST(RegretDialogue, DeclinedChoiceStaysRecordedAndReplaysDifferently) {
    std::string written;
    {
        SessionRig rig("3n2y4{Enter}");
        regret_function_menu(rig.session);
        expect_spec(rig.session.regret.function, {RegretType::QUADRATC, 4.0, 1.0, 1.0}, "typed");
        written = rig.calcs_written();
        EXPECT_EQ(written, "3\n2\n  4.0000\n");
    }
    SessionRig rig("");
    rig.replay(written);
    regret_function_menu(rig.session);
    expect_spec(rig.session.regret.function, {RegretType::ABSVALUE, 2.0, 1.0, 1.0}, "replayed");
}

// While the menu is shown again the declined code is already the type, but
// the regret work only moves on when a step completes.
TEST(RegretDialogue, DeclinedCodeIsStoredAtOnce) {
    SessionRig rig("3n");
    rig.session.regret.progress = RegretProgress::kFitted;
    try {
        regret_function_menu(rig.session);
        FAIL() << "the menu should wait for another choice";
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(rig.session.regret.function.type, RegretType::ABSVALUE);
    EXPECT_EQ(rig.session.regret.progress, RegretProgress::kFitted);
}

// Enter alone at the menu runs the step of the code in force again.
TEST(RegretDialogue, EnterAtTheMenuRepeatsTheCurrentCode) {
    {
        SessionRig rig("{Enter}y{Enter}");
        rig.session.regret.function = {RegretType::ABSVALUE, 10.0, 1.0, 1.0};
        regret_function_menu(rig.session);
        EXPECT_EQ(rig.session.regret.function.type, RegretType::ABSVALUE);
        EXPECT_EQ(rig.calcs_written(), "3\n 10.0000\n");
    }
    {
        // before any choice the code is 0, which single values refuse
        SessionRig rig("{Enter} Ay");
        regret_function_menu(rig.session);
        EXPECT_TRUE(rig.some_screen_shows("Unfortunately, only one variable is available..."));
        EXPECT_EQ(rig.session.regret.function.type, RegretType::NONE);
        EXPECT_EQ(rig.calcs_written(), "0\n");
    }
    {
        // after an abandon Enter abandons again
        SessionRig rig("{Enter}y");
        rig.session.regret.function.type = RegretType::NONE;
        regret_function_menu(rig.session);
        EXPECT_TRUE(rig.some_screen_shows("This choice terminates regret specification!"));
        EXPECT_EQ(rig.session.regret.function.type, RegretType::NONE);
        EXPECT_EQ(rig.calcs_written(), "");
    }
}

// The kinds that need pairs refuse single values after their description,
// with a key and without the confirmation; the choice line stays written.
TEST(RegretDialogue, PairKindsRefuseSingleValues) {
    for (const char* code : {"5", "6", "9", "0"}) {
        SessionRig rig(std::string(code) + " Ay");
        rig.session.regret.function = kEarlier;
        regret_function_menu(rig.session);
        EXPECT_EQ(rig.scripted.front_end.remaining(), 0u) << code;
        EXPECT_TRUE(rig.some_screen_shows("Unfortunately, only one variable is available..."))
            << code;
        // the confirmation of the abandon comes later, at the last key wait only
        for (std::size_t i = 0; i + 1 < rig.screens.size(); ++i)
            EXPECT_EQ(rig.screens[i].find("Do you wish"), std::string::npos) << code;
        expect_spec(rig.session.regret.function, {RegretType::NONE, 5.0, 3.0, 4.0}, code);
        EXPECT_EQ(rig.calcs_written(), std::string(code) + "\n");
    }
}

TEST(RegretDialogue, LowerBoundAboveUpperBoundIsRefused) {
    SessionRig rig("1y5{Enter}2{Enter} Ay");
    regret_function_menu(rig.session);
    EXPECT_TRUE(rig.some_screen_shows("Lower Bound must not exceed Upper Bound...re-try"));
    // the bounds stay as entered and are recorded
    expect_spec(rig.session.regret.function, {RegretType::NONE, 0.0, 5.0, 2.0}, "refused bounds");
    EXPECT_EQ(rig.calcs_written(), "1\n  5.0000\n  2.0000\n");
}

TEST(RegretDialogue, EqualBoundsAreTaken) {
    SessionRig rig("1y3{Enter}3{Enter}");
    regret_function_menu(rig.session);
    expect_spec(rig.session.regret.function, {RegretType::ATTRIBUT, 0.0, 3.0, 3.0}, "equal bounds");
}

struct ReplayCase {
    const char* file;
    const char* keys;  // the keys the replay still waits for
    int values_per_obs;
    RegretSpec function;
    const char* calcs;
};

// Replays of hand-made and damaged .reg files.
TEST(RegretDialogue, ReplayedFiles) {
    const ReplayCase cases[] = {
        // an empty first line or A/Q abandons, and nothing further is read
        {"\n3\n 10.0000\n", "", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, ""},
        {"Q\n 10.0000\n", "", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, ""},
        {"abandon\n", "", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, ""},
        // codes outside 0-9 and lines that start with no number terminate
        {"12\n", "", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, ""},
        {"x3\n", "", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, ""},
        {"99999999999999999999\n", "", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, ""},
        // leading blanks and text after the numbers are ignored
        {"  2 quadratic\n 7.25 the target\n",
         "",
         1,
         {RegretType::QUADRATC, 7.25, 3.0, 4.0},
         "2\n  7.2500\n"},
        // a line that is no number keeps the offered value
        {"3\nten\n", "", 1, {RegretType::ABSVALUE, 5.0, 3.0, 4.0}, "3\n  5.0000\n"},
        // a file that ends early keeps the offered values from there on
        {"1\n  2.0000\n", "", 1, {RegretType::ATTRIBUT, 5.0, 2.0, 4.0}, "1\n  2.0000\n  4.0000\n"},
        {"3", "", 1, {RegretType::ABSVALUE, 5.0, 3.0, 4.0}, "3\n  5.0000\n"},
        {"", "", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, ""},
        // a refusal waits for a key and reads the next line as a choice; the
        // end of the file then abandons instead of offering the refused code
        {"5\n", " ", 1, {RegretType::NONE, 5.0, 3.0, 4.0}, "5\n"},
        {"5\n  2.0000\n", " ", 1, {RegretType::QUADRATC, 5.0, 3.0, 4.0}, "5\n2\n  5.0000\n"},
        {"5\n 2\n 6\n", " ", 1, {RegretType::QUADRATC, 6.0, 3.0, 4.0}, "5\n2\n  6.0000\n"},
        {"1\n 5\n 2\n", " ", 1, {RegretType::NONE, 5.0, 5.0, 2.0}, "1\n  5.0000\n  2.0000\n"},
    };
    for (const ReplayCase& replay : cases) {
        SessionRig rig(replay.keys, replay.values_per_obs);
        rig.session.regret.function = kEarlier;
        rig.replay(replay.file);
        regret_function_menu(rig.session);
        EXPECT_EQ(rig.scripted.front_end.remaining(), 0u) << replay.file;
        EXPECT_EQ(rig.session.regret.progress, RegretProgress::kSpecified) << replay.file;
        expect_spec(rig.session.regret.function, replay.function, replay.file);
        EXPECT_EQ(rig.calcs_written(), replay.calcs) << replay.file;
    }
}

struct MenuCodeCase {
    const char* answer;
    bool from_keyboard;
    int code;
};

TEST(RegretDialogue, MenuCodeOfAnAnswer) {
    const MenuCodeCase cases[] = {
        {"3", true, 3},     {"0", true, 0},     {"", true, 6},     {"", false, -1},
        {"a", true, -1},    {"Q", false, -1},   {"\n", false, -1}, {"\r\n", false, -1},
        {" 9\n", false, 9}, {"+4", false, 4},   {"-1", false, -1}, {"10", false, -1},
        {"x", false, -1},   {" \n", false, -1}, {"7.5", false, 7}, {"2147483648", false, -1},
    };
    for (const MenuCodeCase& c : cases)
        EXPECT_EQ(regret_menu_choice(c.answer, c.from_keyboard, RegretType::ENDPOINT),
                  regret_type_of_code(c.code))
            << '"' << c.answer << "\" keyboard " << c.from_keyboard;
}

// After an abandon the diagram window is empty but for its key prompt, and
// the output file gets only the closing line feed.
TEST(RegretDialogue, AbandonThenDiagramShowsAnEmptyWindow) {
    SessionRig rig("Ay ");
    regret_function_menu(rig.session);
    show_regret_diagram(rig.session, rig.session.regret.function.type, true);
    const std::string& last = rig.screens.back();
    EXPECT_NE(last.find("TolVanex Regret Function"), std::string::npos);
    EXPECT_NE(last.find("Press a Key to Continue..."), std::string::npos);
    EXPECT_EQ(last.find("Regret Type"), std::string::npos);
    EXPECT_EQ(rig.output_written(), "\n");
}

}  // namespace
}  // namespace tvx
