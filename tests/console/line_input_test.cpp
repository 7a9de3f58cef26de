/*
 * Scripted keys or temporary files feed the line editor and the answer readers, and the results
 * are checked on the simulated machine: returned text, keys left over, tones and screen cells. The
 * fixture joins machine, front end and console and opens a window. Keys reach the code through the
 * front end attached last, so a test that counts per case attaches a new script for each one. File
 * answers come in through console.input.file, with the replay stream console.files.regret_in
 * changing how questions are answered.
 */
#include "console/answers/line_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "script/scripted_front_end.h"
#include "window_fixture.h"

namespace tvx::testing {
namespace {

class LineInputTest : public ::testing::Test {
  protected:
    LineInputTest() : console(machine) {
        machine.attach(&keys);
        console.windows.wrap_mode = true;
        console.windows.windows_init();
        console.windows.set_shadow(1, 8, 0, 0);
        // The interior lies inside the frame: 10 rows by 50 columns, screen rows 3 to 12 and
        // columns 3 to 52. The cursor positions expected below are counted from there.
        window = console.windows.win_open({2, 2, 10, 50}, kBlackOnGreen);
    }

    void type(const std::string& script) { keys.add(script); }

    // The answer lands in the shared console.answer_buffer, so a returned pointer shows new text
    // after the next call. A null window selects the plain screen.
    char* edit(EditKind kind, const char* allowed, int max, TextWindow* in) {
        return edit_line(console, in, console.answer_buffer, kind, allowed, max);
    }

    // Answers from a file with these lines.
    void answers_from(FileStream& stream, const std::string& lines) {
        std::FILE* file = std::tmpfile();
        // ASSERT_NE returns from the function it stands in, which must therefore be void; that is
        // why the stream goes back through a parameter. A failure here ends this helper, not the
        // test that called it.
        ASSERT_NE(file, nullptr);
        std::fputs(lines.c_str(), file);
        // Reading after writing on one stream needs a repositioning between them, and the first
        // answer has to be the first line.
        std::rewind(file);
        stream = FileStream(file);
        // The console gets the bare pointer, so the stream passed in must stay open for as long as
        // answers are read.
        console.input.file = file;
    }

    std::string file_contents(const FileStream& stream) {
        std::FILE* file = stream.get();
        // The records were just written through this stream; without going back to the start the
        // loop would find nothing.
        std::rewind(file);
        std::string text;
        // An int holds EOF apart from a 0xFF byte; a char could confuse the two.
        for (int c; (c = std::fgetc(file)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

    // Must stay ahead of console, whose constructor takes it: members are built in the order they
    // are declared.
    Machine machine;
    ScriptedFrontEnd keys;
    Console console;
    TextWindow* window = nullptr;
};

// For example "abcde{Backspace}f{Esc}" with max 3: a, b and c are taken, d and e are refused with
// a tone each, Backspace drops c and f fits again, giving "abf" and 2 tones.
struct EditCase {
    const char* script;
    EditKind kind;
    const char* allowed;
    int max;
    const char* answer;
    std::size_t keys_left;  // keys the editor did not take
    std::size_t tones = 0;  // keys refused past the limit (the filter's are silent here)
};

TEST_F(LineInputTest, EditedLines) {
    const std::vector<EditCase> cases = {
        {"1{Enter}", EditKind::kFromSet, "12", 1, "1", 1},  // a one-key answer ends at its key
        {"{Enter}", EditKind::kFromSet, "12", 1, "", 0},    // Enter alone: empty
        {"x3{Enter}", EditKind::kFromSet, "12", 1, "", 0},  // rejected keys are not counted
        // a longer answer refuses keys past its limit and ends at Enter only
        {"abcd{Enter}", EditKind::kPrintable, nullptr, 3, "abc", 0, 1},
        {"99999999{Enter}", EditKind::kFromSet, "qQuit-.0123456789", 8, "99999999", 0},
        {"abcde{Backspace}f{Esc}", EditKind::kPrintable, nullptr, 3, "abf", 0, 2},
        {"12{Esc}", EditKind::kPrintable, nullptr, 10, "12", 0},  // Esc keeps what was typed
        {"ab{Backspace}c{Enter}", EditKind::kPrintable, nullptr, 10, "ac", 0},
        {"{Backspace}{Backspace}x{Enter}", EditKind::kPrintable, nullptr, 10, "x", 0},
        {"abc{Ctrl-U}de{Enter}", EditKind::kPrintable, nullptr, 10, "de", 0},
        {"abc{Ctrl-X}{Ctrl-C}f{Enter}", EditKind::kPrintable, nullptr, 10, "f", 0},
        {"a b~{Enter}", EditKind::kPrintable, nullptr, 10, "a b~", 0},
        {"1.5+-x{Enter}", EditKind::kInteger, nullptr, 10, "15+-", 0},
        {"-1.5e3{Enter}", EditKind::kReal, nullptr, 10, "-1.53", 0},
        {"a1B.{Enter}", EditKind::kLetters, nullptr, 10, "aB", 0},
        {"aB3z{Enter}", EditKind::kCapitals, nullptr, 10, "ABZ", 0},
        {"xn", EditKind::kFromSet, "yYnN", 1, "n", 0},
        {"abc{Enter}", static_cast<EditKind>(7), nullptr, 10, "",
         0},                                                     // an unknown kind takes nothing
        {"abc{Enter}", EditKind::kFromSet, nullptr, 10, "", 0},  // no set, nothing
        {"{Delete}{F1}{Left}{Tab}a{Enter}", EditKind::kPrintable, nullptr, 10, "a", 0},
        {"ab", EditKind::kPrintable, nullptr, 0, "", 2},  // nothing is read without room
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.script);
        // A new front end per case starts its tones and remaining keys from zero.
        ScriptedFrontEnd script(c.script);
        machine.attach(&script);
        // Stale text makes the empty answers meaningful: even with max 0, where no key is read,
        // the buffer must come back emptied.
        std::strcpy(console.answer_buffer, "old answer");
        char* answer = edit(c.kind, c.allowed, c.max, window);
        EXPECT_EQ(answer, console.answer_buffer);
        // The kinds filter single characters and do not check the form of a number: kInteger makes
        // "15+-" of "1.5+-x", and kReal drops only the e of "-1.5e3", leaving "-1.53".
        EXPECT_STREQ(answer, c.answer);
        EXPECT_EQ(script.remaining(), c.keys_left);
        EXPECT_EQ(script.tones().size(), c.tones);
        console.windows.win_clear(window);
    }
}

TEST_F(LineInputTest, GreyKeysWithoutACharacterAreIgnored) {
    // The character half is 0xE0, not zero, so a test for a zero character alone would let these
    // keys through as text.
    machine.push_key(make_key(scan::kUp, 0xE0));      // the grey arrow of an enhanced keyboard
    machine.push_key(make_key(scan::kDelete, 0xE0));  // the grey Delete
    // Here the character half is an ordinary '.', yet only "7" is expected, so the scan code has
    // to be looked at too.
    machine.push_key(make_key(scan::kDelete, '.'));   // the keypad's Delete with Num Lock
    machine.push_key(key_for_char('7'));
    machine.push_key(key::kEnter);
    EXPECT_STREQ(edit(EditKind::kPrintable, nullptr, 10, window), "7");
}

TEST_F(LineInputTest, EchoInAWindowEndsWithAnEnterOnTheNextRow) {
    console.windows.win_printf(window, "Name: ");
    // Ctrl-U wipes abc but must stop at the prompt, then Backspace takes the y: x and z remain
    // after "Name: ".
    type("abc{Ctrl-U}xy{Backspace}z{Enter}");
    edit(EditKind::kPrintable, nullptr, 20, window);
    EXPECT_EQ(interior_row(machine, *window, 0), "Name: xz");
    EXPECT_EQ(window->cur_row, 1);
    EXPECT_EQ(window->cur_col, 0);
}

TEST_F(LineInputTest, AOneKeyAnswerLeavesTheCursorOnTheSameLine) {
    console.windows.win_printf(window, "[1|2] ");
    type("2");
    edit(EditKind::kFromSet, "12", 1, window);
    EXPECT_EQ(window->cur_row, 0);
    // Six prompt characters and the one-key answer; window positions count from 0 inside the
    // frame.
    EXPECT_EQ(window->cur_col, 7);
    console.windows.win_printf(window, " taken");
    EXPECT_EQ(interior_row(machine, *window, 0), "[1|2] 2 taken");
}

// Where the text cursor stands at each key wait of an edited line, and
// whether it shows: at the insertion point while a line is edited, nowhere
// for a one-key answer, and hidden once the line is done.
TEST_F(LineInputTest, TheCursorShowsWhereTheNextCharacterGoes) {
    using Seen = std::tuple<int, int, bool>;  // row, column, shown
    // One entry in seen for each key read, the closing Enter included. In the first case the
    // prompt's 6 characters put the cursor at column 3 + 6 = 9; a and b move it to 11, and
    // Backspace brings it back to 10.
    struct Case {
        const char* label;
        std::string prompt;
        const char* keys;
        int max;
        std::vector<Seen> seen;
    };
    // the window's interior starts at row 3, column 3 and is 50 columns wide
    const Case cases[] = {
        {"typing and erasing",
         "Name: ",
         "ab{Backspace}{Enter}",
         10,
         {{3, 9, true}, {3, 10, true}, {3, 11, true}, {3, 10, true}}},
        {"a prompt that fills its row: the answer starts the next one",
         std::string(50, '-'),
         "x{Enter}",
         10,
         {{4, 3, true}, {4, 4, true}}},
        {"a one-key answer is a key wait", "[Y|n] ", "y", 1, {{-1, -1, false}}},
        // a line end on the last row: the interior scrolls before the answer shows
        {"a prompt that ends below the last row",
         std::string(10, '\n'),
         "1{Enter}",
         10,
         {{12, 3, true}, {12, 4, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        console.windows.win_clear(window);
        console.windows.hide_cursor();
        console.windows.win_printf(window, "%s", c.prompt.c_str());
        ScriptedFrontEnd script(c.keys);
        std::vector<Seen> seen;
        // Runs before the key is taken, so it sees the screen as the user would while waiting. A
        // hidden cursor is noted as -1, -1 because its position does not matter then.
        script.on_key_wait([&](const Machine& m) {
            seen.push_back(m.cursor_visible() ? Seen{m.cursor_row(), m.cursor_col(), true}
                                              : Seen{-1, -1, false});
        });
        machine.attach(&script);
        edit(EditKind::kPrintable, nullptr, c.max, window);
        EXPECT_EQ(seen, c.seen);
        EXPECT_FALSE(machine.cursor_visible());
    }
}

TEST_F(LineInputTest, EditingBringsItsWindowToTheTop) {
    TextWindow* other = console.windows.win_open({5, 5, 3, 20}, kWhiteOnBlue);
    // Makes sure the edited window starts out covered in the order, or the check after the edit
    // would prove nothing.
    ASSERT_EQ(console.windows.top(), other);
    type("ok{Enter}");
    edit(EditKind::kPrintable, nullptr, 10, window);
    EXPECT_EQ(console.windows.top(), window);
    EXPECT_EQ(interior_row(machine, *window, 0), "ok");
}

TEST_F(LineInputTest, PlainScreenEchoesThroughTheStandardOutputUpTo41Characters) {
    console.windows.win_close(window);
    machine.set_cursor(10, 5);
    type(std::string(50, 'a') + "{Enter}");
    // The caller allows 60, but the plain screen's own limit wins: of 50 keys 41 are kept and 9
    // refused.
    char* answer = edit(EditKind::kPrintable, nullptr, 60, nullptr);
    EXPECT_EQ(std::strlen(answer), 41u);
    EXPECT_EQ(keys.tones().size(), 9u);  // the keys past the limit, refused
    EXPECT_EQ(row_text(machine, 10, 5, 46), std::string(41, 'a') + " ");
    EXPECT_EQ(machine.cursor_row(), 11);
    EXPECT_EQ(machine.cursor_col(), 0);
}

TEST_F(LineInputTest, PlainScreenSoundsTheBellForARejectedKey) {
    console.windows.win_close(window);
    machine.set_cursor(3, 0);
    // The x is refused with a tone and not echoed, so Backspace removes the 1 and the 2 takes its
    // place in column 0.
    type("x1{Backspace}2{Enter}");
    EXPECT_STREQ(edit(EditKind::kInteger, nullptr, 10, nullptr), "2");
    EXPECT_EQ(keys.tones().size(), 1u);
    EXPECT_EQ(row_text(machine, 3, 0, 1), "2 ");
    EXPECT_EQ(machine.cursor_row(), 4);
    EXPECT_EQ(machine.cursor_col(), 0);
}

TEST_F(LineInputTest, KeyboardAnswersAreLimitedToTheAnswerBuffer) {
    type(std::string(260, '5') + "{Enter}");
    char* answer =
        read_answer(console, window, console.answer_buffer, EditKind::kReal, nullptr, 1000);
    // 255 characters and the terminating zero, though the caller asked for 1000; the other 5 of
    // the 260 digits are refused with a tone.
    EXPECT_EQ(std::strlen(answer), 255u);
    EXPECT_EQ(keys.tones().size(), 5u);
}

TEST_F(LineInputTest, FileAnswersAreWholeLinesAndTheLastOneStaysAtTheEnd) {
    FileStream history;
    answers_from(history, "2        ...Number of Data Values per Observation\n\nlast\n");
    ScreenCells before = machine.cells();
    char* buffer = console.answer_buffer;
    // The set "12" and the limit of 1 apply to typed keys only: from a file the whole line
    // arrives, and the caller scans the number off its front.
    read_answer(console, window, buffer, EditKind::kFromSet, "12", 1);
    int values = 1;
    EXPECT_EQ(std::sscanf(buffer, "%d", &values), 1);
    EXPECT_EQ(values, 2);
    read_answer(console, window, buffer, EditKind::kFromSet, "12", 1);
    EXPECT_TRUE(answer_is_empty(buffer));
    read_answer(console, window, buffer, EditKind::kPrintable, nullptr, 10);
    EXPECT_STREQ(buffer, "last\n");
    // At the end of the file the buffer is left alone, so a caller that passes the same buffer
    // gets the previous answer again.
    read_answer(console, window, buffer, EditKind::kPrintable, nullptr, 10);
    EXPECT_STREQ(buffer, "last\n");
    EXPECT_EQ(machine.cells(), before);  // nothing echoed
    EXPECT_EQ(keys.key_waits(), 0);
}

TEST_F(LineInputTest, AnOverlongFileLineIsReadInPieces) {
    FileStream history;
    answers_from(history, std::string(300, 'x') + "\nnext\n");
    char buffer[kAnswerBufferSize + 16];
    // The 16 extra bytes are a guard: any '#' changed past kAnswerBufferSize means the read ran
    // over its limit.
    std::memset(buffer, '#', sizeof buffer);
    read_answer(console, window, buffer, EditKind::kPrintable, nullptr, 10);
    EXPECT_EQ(std::string(buffer), std::string(255, 'x'));
    for (std::size_t i = kAnswerBufferSize; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], '#');
    read_answer(console, window, buffer, EditKind::kPrintable, nullptr, 10);
    // The 300 characters come as 255 and then 45. The line end arrives with the last piece, so the
    // next read starts cleanly on "next".
    EXPECT_EQ(std::string(buffer), std::string(45, 'x') + "\n");
    read_answer(console, window, buffer, EditKind::kPrintable, nullptr, 10);
    EXPECT_STREQ(buffer, "next\n");
}

TEST_F(LineInputTest, EmptyAnswers) {
    for (const char* answer : {"", "\r\n", "\n"})
        EXPECT_TRUE(answer_is_empty(answer));
    // Only line ends count as nothing; a lone blank is already an answer.
    for (const char* answer : {" ", "0", " \n"})
        EXPECT_FALSE(answer_is_empty(answer));
}

TEST_F(LineInputTest, AskNumberFromTheKeyboardEchoesAndRecordsTheValue) {
    console.files.regret_out = FileStream(std::tmpfile());
    double value = 1.0;
    // Three answers: a number, an empty line and a lone "." that is no number. The last two keep
    // 2.5.
    type("2.5{Enter}{Enter}.{Enter}");
    for (int i = 0; i < 3; ++i)
        ask_number(console, window, "\n\tTarget [%4.2lf]: ", value);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(interior_row(machine, *window, 1), "        Target [1.00]: 2.5");
    EXPECT_EQ(interior_row(machine, *window, 2), "            using...   2.5000");
    // The "using" line ends on row 2 and the prompt's own line end skips row 3. The default shown
    // is now the value just entered.
    EXPECT_EQ(interior_row(machine, *window, 4), "        Target [2.50]:");
    // A kept value is recorded as well, so the file holds one line per question.
    EXPECT_EQ(file_contents(console.files.regret_out), "  2.5000\n  2.5000\n  2.5000\n");
    EXPECT_FALSE(machine.cursor_visible());
}

TEST_F(LineInputTest, AskNumberFromTheRegretCalcsFileKeepsValuesThatAreNotNumbers) {
    // a hexadecimal number is not one of ours: its 0 is read, as a decimal scan reads it
    answers_from(console.files.regret_in, "1e999\nnan\n-inf\nabc\n0x10\n3.25\n");
    double value = 1.5;
    // The first four lines, beyond double range, not finite or not numeric, each use up one
    // question and leave the value as it was.
    for (int i = 0; i < 4; ++i) {
        ask_number(console, window, "\n\tER [%4.2lf]", value);
        EXPECT_EQ(value, 1.5) << "answer " << i;
    }
    ask_number(console, window, "\n\tER [%4.2lf]", value);
    EXPECT_EQ(value, 0.0);
    ask_number(console, window, "\n\tER [%4.2lf]", value);
    EXPECT_EQ(value, 3.25);
    EXPECT_EQ(keys.key_waits(), 0);
    // nothing was echoed, so the value starts a line of its own
    console.windows.win_clear(window);
    // The file has no lines left, so the value stays 3.25.
    ask_number(console, window, "ER [%4.2lf]", value);
    EXPECT_EQ(interior_row(machine, *window, 0), "ER [3.25]");
    EXPECT_EQ(interior_row(machine, *window, 1), "            using...   3.2500");
}

TEST_F(LineInputTest, AskYesNoReadsOneKeyInTheWorkWindow) {
    console.work_window = window;
    struct Case {
        const char* keys;
        int answer;
    };
    // Only n or N means no. Enter and Esc give an empty answer, which counts as yes, and the
    // refused x and q do not end the question.
    for (Case c : {Case{"n", 0}, Case{"N", 0}, Case{"y", 1}, Case{"Y", 1}, Case{"{Enter}", 1},
                   Case{"x{Esc}", 1}, Case{"qn", 0}}) {
        SCOPED_TRACE(c.keys);
        ScriptedFrontEnd script(c.keys);
        machine.attach(&script);
        console.windows.win_clear(window);
        EXPECT_EQ(ask_yes_no(console, "\n\tAccept? [Y|n] "), c.answer);
        EXPECT_EQ(script.remaining(), 0u);
        // rfind from position 0 tests for a prefix, since the echoed key may follow the prompt.
        EXPECT_EQ(interior_row(machine, *window, 1).rfind("        Accept? [Y|n]", 0), 0u);
    }
}

TEST_F(LineInputTest, AskYesNoReadsTheKeyboardWhateverTheInputSource) {
    console.work_window = window;
    FileStream history;
    answers_from(history, "n\n");
    type("n");
    EXPECT_EQ(ask_yes_no(console, "Again? "), 0);
    // File and keyboard both say n, so the result alone cannot tell them apart; the used-up key
    // shows which one was read.
    EXPECT_EQ(keys.remaining(), 0u);
}

TEST_F(LineInputTest, AskYesNoAnswersYesWhileRegretCalcsReplay) {
    console.work_window = window;
    answers_from(console.files.regret_in, "n\n");
    // The waiting "n" is not used: with regret_in open the prompt is shown and the answer is yes,
    // without a key wait.
    EXPECT_EQ(ask_yes_no(console, "Accept? "), 1);
    EXPECT_EQ(keys.key_waits(), 0);
    EXPECT_EQ(interior_row(machine, *window, 0), "Accept?");
}

}  // namespace
}  // namespace tvx::testing
