// The interrupt dialogue leaves no trace: after a key to go on, the screen,
// the cursor and the answer being typed are as they were, and a picture
// saved from a plot afterwards does not carry its text.
#include <gtest/gtest.h>

#include <optional>

#include "plots/cc_test_plot.h"
#include "session_transcript.h"
#include "support/session_rig.h"
#include "support/session_scripts.h"

namespace tvx::testing {
namespace {

constexpr const char* kDialogue = "...ESC = Quit; Other Key = Continue...";

// What the display shows at one key wait.
struct Display {
    std::array<Cell, kScreenRows * kScreenCols> cells;
    Page page;
    int row, col;
    bool cursor_shown;
    std::string text;
};

Display display_of(const Machine& m) {
    return {m.cells(),      m.graphics_page(),  m.cursor_row(),
            m.cursor_col(), m.cursor_visible(), screen_text(m)};
}

// The key waits just before and just after the dialogue's own.
struct AroundDialogue {
    std::optional<Display> before, during, after;
};

AroundDialogue around_dialogue(const std::vector<Display>& waits) {
    AroundDialogue around;
    for (std::size_t i = 1; i + 1 < waits.size(); ++i) {
        if (waits[i].text.find(kDialogue) == std::string::npos) continue;
        around = {waits[i - 1], waits[i], waits[i + 1]};
        break;
    }
    return around;
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

TEST(InterruptDialogue, TextScreenAndTheAnswerBeingTypedComeBack) {
    TempDir dir;
    // Fifteen observations bring the prompt to the window's last row, where
    // the dialogue's line ends scroll the whole screen, frame and all.
    ScriptedMachine scripted(dir.path(), keyboard_start("", "10{Enter} ") + "{Enter}" +
                                             repeated("5{Enter}", 15) + "12{Interrupt}x3{Enter}" +
                                             "q{Enter}" + kThroughSummaryAndExit);
    std::vector<Display> waits;
    scripted.front_end.on_key_wait([&](const Machine& m) { waits.push_back(display_of(m)); });
    ProgramResult result = run_program(scripted.machine);
    EXPECT_EQ(result.status, 0);

    AroundDialogue around = around_dialogue(waits);
    ASSERT_TRUE(around.during.has_value());
    EXPECT_NE(around.during->cells[0], around.before->cells[0]);  // it did scroll the screen
    EXPECT_FALSE(around.during->cursor_shown);
    EXPECT_EQ(around.after->text, around.before->text);
    EXPECT_TRUE(around.after->cells == around.before->cells);  // colours too
    EXPECT_EQ(around.after->row, around.before->row);
    EXPECT_EQ(around.after->col, around.before->col);
    EXPECT_TRUE(around.after->cursor_shown);
    // the answer went on where it was
    std::string history = dir.read("tolvanex.hst");
    EXPECT_EQ(history.substr(history.size() - 8), "123.00\nq");
}

// Ctrl-C while the dialogue is up changes nothing: the dialogue stays for
// the next key, which goes on, and no interrupt is left over for the menu,
// whose X then ends the session.
TEST(InterruptDialogue, ACtrlCInTheDialogueIsIgnored) {
    TempDir dir;
    ScriptedMachine scripted(dir.path(), kToMenu + "{Interrupt}{Interrupt}{Interrupt} x");
    int dialogue_waits = 0;
    scripted.front_end.on_key_wait([&](const Machine& m) {
        if (screen_text(m).find(kDialogue) != std::string::npos) ++dialogue_waits;
    });
    ProgramResult result = run_program(scripted.machine);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(dialogue_waits, 3);  // its own key wait, and one for each Ctrl-C ignored
    EXPECT_EQ(scripted.front_end.remaining(), 0u);
}

TEST(InterruptDialogue, PlotPageComesBackAndThePictureSavedAfterIsClean) {
    // S in the value cursor saves the screen as it stands, cursor and all
    SessionRig rig("V{Interrupt}xSSpic{Enter}{Esc}{Esc}");
    std::vector<Display> waits;
    rig.scripted.front_end.on_key_wait([&](const Machine& m) { waits.push_back(display_of(m)); });
    run_test_cc_plot(rig.session);

    // the cursor's first key wait brings the interrupt, the next is the dialogue's
    ASSERT_GE(waits.size(), 4u);
    const Display &before = waits[1], &during = waits[2], &after = waits[3];
    EXPECT_NE(during.page, before.page);  // its text is drawn on the graphics page
    EXPECT_EQ(after.page, before.page);
    ASSERT_TRUE(rig.dir.exists("pic.pcx"));
    EXPECT_EQ(pcx_pixels(rig.dir.read("pic.pcx")), page_pixels(before.page));
}

}  // namespace
}  // namespace tvx::testing
