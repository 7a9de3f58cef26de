// The Process Capability MENU, closing and the interrupt dialogue, through
// whole headless sessions.
#include <gtest/gtest.h>

#include "console/windows/window_layer.h"
#include "pc/screen_text.h"
#include "session/program.h"
#include "session/session_flow.h"
#include "state/session.h"
#include "support/session_runner.h"
#include "support/session_scripts.h"

namespace tvx::testing {
namespace {

// The menu window's interior starts at screen row 3, column 4.
constexpr int kMenuRow = 3;

// Lines count from 0: the loop steps past one newline for each row above the wanted one, and the
// result stops before the next newline. The text must hold at least that many rows, because a
// failed find gives npos, and adding 1 to it wraps round to 0, the top of the screen. An empty
// screen gives an empty row.
std::string row_of(const std::string& screen, int row) {
    std::size_t start = 0;
    for (int r = 0; r < row; ++r)
        start = screen.find('\n', start) + 1;
    return screen.substr(start, screen.find('\n', start) - start);
}

class MainMenuTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so tests never share this folder, though
    // several sessions within one test do.
    TempDir dir;
};

TEST_F(MainMenuTest, ShowsTheMenuAndExitsWithReminders) {
    SessionRun run = run_session(dir.path(), kToMenu + "x");
    ASSERT_FALSE(run.script_ran_out) << run.failure;
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.farewell.find("\nREMINDER(S) :\n"), std::string::npos) << run.farewell;
    EXPECT_NE(run.screen.find("REMINDER(S) :"), std::string::npos) << run.screen;
}

TEST_F(MainMenuTest, MenuTextAndWrongKeyRetryOnRowTwelve) {
    ScriptedMachine scripted(dir.path(), kToMenu + "z");
    std::string at_first_wait, after_wrong_key;
    int waits = 0;
    int menu_wait = -1;
    scripted.front_end.on_key_wait([&](const Machine& m) {
        ++waits;
        std::string screen = screen_text(m);
        // The first wait that shows the prompt fixes menu_wait, and the test for a negative value
        // stops later menu screens from replacing it. If that is wait 9, z answers it and wait 10
        // shows the retry prompt.
        if (menu_wait < 0 && screen.find("Choice --> ") != std::string::npos) {
            menu_wait = waits;
            at_first_wait = screen;
        } else if (menu_wait > 0 && waits == menu_wait + 1) {
            after_wrong_key = screen;
        }
    });
    // No key follows z, so running out of script is an accepted end here; the callback has kept
    // both screens by then.
    try {
        run_program(scripted.machine);
    } catch (const ScriptExhausted&) {
    }
    ASSERT_FALSE(at_first_wait.empty());
    // Rows hold box characters, so look for each text on its row.
    EXPECT_NE(row_of(at_first_wait, kMenuRow).find("│  Process Capability MENU"),
              std::string::npos);
    EXPECT_NE(row_of(at_first_wait, kMenuRow + 2).find("│      R = Regret analyses"),
              std::string::npos);
    // Interior row 12 is screen row 15, and the retry prompt must appear on that same row.
    EXPECT_NE(row_of(at_first_wait, kMenuRow + 12).find("│  Choice --> "), std::string::npos);
    EXPECT_NE(row_of(after_wrong_key, kMenuRow + 12).find("│ Press R D C M or X --> "),
              std::string::npos)
        << after_wrong_key;
}

TEST_F(MainMenuTest, CapabilityScreensRefuseWithoutAnIndexFit) {
    struct Case {
        const char* key;
        const char* title;
        const char* last_line;
    };
    // The keys mix lower and upper case, so the menu has to accept both.
    const Case cases[] = {
        {"d", " Process Capability Plots ", "Plotting option...."},
        {"C", " CC Confidence Limits ", "Confidence option...."},
        {"m", " Capability Monitoring ", "option...."},
    };
    for (const Case& c : cases) {
        // The space answers the refusal and x is then read by the menu, so status 0 shows that a
        // refusal leads back there.
        ScriptedMachine scripted(dir.path(), kToMenu + c.key + " x");
        std::string refusal;
        scripted.front_end.on_key_wait([&](const Machine& m) {
            std::string screen = screen_text(m);
            if (screen.find("You must Specify a Regret Function") != std::string::npos)
                refusal = screen;
        });
        ProgramResult result = run_program(scripted.machine);
        EXPECT_EQ(result.status, 0) << c.key;
        EXPECT_NE(row_of(refusal, 0).find(c.title), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.last_line), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("and perform Regret INDEX Calculations"), std::string::npos);
    }
}

// Every menu and analysis window takes the place of the one it opened last
// time, so the window stack after many rounds holds what it held after a few.
TEST_F(MainMenuTest, ManyMenuRoundsKeepTheWindowsOfAFew) {
    struct Stack {
        std::size_t windows, bytes;
    };
    // The session is put together by hand, not through run_program, so that its window layer can
    // still be read once the script has run out.
    auto after_rounds = [this](int rounds) {
        // the three capability screens refused, a regret function chosen
        // (menu, diagram), and back through the regret menu's R
        std::string keys;
        // Each round must end back at the main menu, or the next round's d would reach another
        // screen.
        for (int i = 0; i < rounds; ++i)
            keys += "d c m rs2y10{Enter} r";
        ScriptedMachine scripted(dir.path(), keys);
        Session session(scripted.machine);
        start_up(session);
        open_parameter_window(session);
        reset_analysis_state(session);
        EXPECT_THROW(process_capability_menu(session), ScriptExhausted);
        const WindowLayer& windows = session.console.windows;
        return Stack{windows.open_count(), windows.held_bytes()};
    };
    // Ten rounds have already opened every window of the script, so any difference after 5000 is
    // growth by repetition.
    Stack few = after_rounds(10), many = after_rounds(5000);
    EXPECT_EQ(many.windows, few.windows);
    EXPECT_EQ(many.bytes, few.bytes);
    // Equal counts alone would also pass for a stack that is large from the start, hence this
    // bound.
    EXPECT_LT(few.bytes, 64u * 1024u) << few.bytes;
    RecordProperty("window_bytes_after_5000_rounds", std::to_string(many.bytes));
}

TEST_F(MainMenuTest, InterruptDialogueContinuesOrQuits) {
    // Any key goes on: the menu still takes X afterwards.
    SessionRun goes_on = run_session(dir.path(), kToMenu + "{Interrupt}{Space}x");
    ASSERT_FALSE(goes_on.script_ran_out) << goes_on.failure;
    EXPECT_EQ(goes_on.status, 0);

    ScriptedMachine scripted(dir.path(), kToMenu + "{Interrupt}{Esc}");
    std::string dialogue;
    // Each wait overwrites the last, and Esc ends the session at the dialogue, so its screen is
    // the one left.
    scripted.front_end.on_key_wait([&](const Machine& m) { dialogue = screen_text(m); });
    ProgramResult quits = run_program(scripted.machine);
    EXPECT_EQ(quits.status, 1);
    EXPECT_TRUE(quits.farewell.empty());
    EXPECT_NE(dialogue.find("...ESC = Quit; Other Key = Continue..."), std::string::npos)
        << dialogue;
}

// The keyboard goes for good (its terminal closed) once the script has run out.
class KeyboardGoneAfterScript : public ScriptedFrontEnd {
  public:
    using ScriptedFrontEnd::ScriptedFrontEnd;
    // With no keys left the base class is not asked at all; false reports a lost keyboard, which
    // the session closes on with its own status.
    bool wait_for_input(Machine& machine) override {
        return remaining() > 0 && ScriptedFrontEnd::wait_for_input(machine);
    }
};

TEST_F(MainMenuTest, KeyboardGoneClosesTheFilesAsXDoesAndFails) {
    const std::string observations =
        "K{Enter}{Enter} {Enter}{Enter}{Enter} {Enter}"
        "10.5{Enter}9.25{Enter}q{Enter}   ";
    TempDir by_x;
    SessionRun closed = run_session(by_x.path(), observations + "x");
    ASSERT_EQ(closed.status, 0) << closed.failure;

    // The first script loses the keyboard at the main menu, the second one level down, after r.
    // Both must leave the same bytes in the files as the session closed by X.
    for (const std::string& script : {observations, observations + "r"}) {
        TempDir gone;
        // Declared before the machine, which is given its address, so it is destroyed after it.
        KeyboardGoneAfterScript front_end(script);
        Machine machine;
        machine.set_directory(gone.path());
        machine.set_clock(make_stepping_clock());
        machine.attach(&front_end);
        ProgramResult result = run_program(machine);
        EXPECT_EQ(result.status, kKeyboardLostStatus) << script;
        // This still fails if the constant itself is ever changed to 0, which the line above would
        // let through.
        EXPECT_NE(result.status, 0);
        EXPECT_TRUE(result.farewell.empty());
        for (const char* name : {"tolvanex.hst", "tolvanex.out", "tolvanex.xxx"}) {
            EXPECT_TRUE(gone.exists(name)) << name;
            EXPECT_EQ(gone.read(name), by_x.read(name)) << name << " after " << script;
        }
    }
}

}  // namespace
}  // namespace tvx::testing
