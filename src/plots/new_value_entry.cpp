/*
 * Asks for one new value on the plot and returns it in the form in which it is stored, or says
 * that the user quit or the input ended. The loop in ask prompts through read, converts the answer
 * and checks it; a failed check goes through refuse and starts the whole value again. Keyboard
 * answers and replayed file lines share this path but differ in which number of a line counts and
 * in whether a refusal waits for a key. Moving statistics carry their state in the session's
 * history, so they are advanced last, after the other checks.
 */
#include "plots/new_value_entry.h"

#include <cstring>
#include <string>

#include "console/answers/answer_scan.h"
#include "console/answers/history_answers.h"
#include "console/answers/line_input.h"
#include "console/files/history_records.h"
#include "pc/machine.h"
#include "pc/standard_output.h"
#include "screen/graphics.h"
#include "screen/plot_text.h"
#include "stats/moving_statistics.h"

namespace tvx {
namespace {

constexpr const char* kBlankRow = "                                        ";  // 40 spaces
// All letters of Quit are in the set so that the word can be typed in full, though read looks only
// at the first character.
constexpr const char* kValueKeys = "qQuit-.1234567890";
constexpr int kValueAnswerLength = 10;
constexpr int kTextColumn = 1;
constexpr int kPromptRow = 1;
constexpr int kQuitRow = 2;

class NewValueEntry {
  public:
    NewValueEntry(PlotScreen& plot, int k)
        : plot_(plot),
          machine_(plot.machine),
          console_(plot.session.console),
          history_(plot.session.history),
          number_(k + 1) {}

    NewValue ask();

  private:
    enum class Answer { kValue, kQuit, kEnded };

    bool keyboard() const { return console_.input.is_keyboard(); }
    const char* answer() const { return console_.answer_buffer; }
    void blank_row(int row) { plot_text(machine_, kBlankRow, kPlotBlack, kTextColumn, row); }
    Answer read(const std::string& name, int colour);
    void refuse(const char* message, bool wait);
    RealScan first_value(float& value) const;

    PlotScreen& plot_;
    Machine& machine_;
    Console& console_;
    ProcessHistory& history_;
    int number_;
};

// The prompt for the variable named, then the answer; row 1 is blanked again
// once it is read.
NewValueEntry::Answer NewValueEntry::read(const std::string& name, int colour) {
    plot_text(machine_, string_printf("New Value%3d for %s = ", number_, name.c_str()), colour,
              kTextColumn, kPromptRow);
    if (!read_next_answer(console_, nullptr, EditKind::kFromSet, kValueKeys, kValueAnswerLength))
        return Answer::kEnded;
    blank_row(kPromptRow);
    // The answer stays in the buffer on quitting, because the monitoring plot writes it to the
    // new-data file as the closing line.
    if (answer()[0] == 'q' || answer()[0] == 'Q') return Answer::kQuit;
    return Answer::kValue;
}

// A refusal in magenta on row 1, kept until a key when asked to.
void NewValueEntry::refuse(const char* message, bool wait) {
    plot_text(machine_, message, kPlotMagenta, kTextColumn, kPromptRow);
    // Without the wait the message is wiped at once and the next answer is read, so a replayed
    // file is not held up by a bad first number.
    if (wait) machine_.wait_key();
    blank_row(kPromptRow);
}

// The value entered for variable 1 (from a replayed line of a transformed
// single value, its second number).
RealScan NewValueEntry::first_value(float& value) const {
    // Such a line holds the transformed value first and the entered one second. From "5.00 7.00"
    // the 7.00 is taken, and ask transforms it again so that the moving statistics advance as they
    // did when it was typed.
    bool transformed_line =
        !keyboard() && history_.values_per_obs == 1 && history_.moving_option > kNoMovingStatistics;
    return entered_value(answer(), transformed_line, value);
}

NewValue NewValueEntry::ask() {
    Graphics& graphics = plot_.graphics;
    for (;;) {
        // Drawing the new-data curve leaves world mode on, so it is switched off again before each
        // prompt.
        set_world_mode(graphics, false);
        blank_row(kPromptRow);
        plot_text(machine_, "Quit = q", kPlotMagenta, kTextColumn, kQuitRow);
        Answer first = read(history_.variable_one_name, kPlotWhite);
        if (first == Answer::kEnded) return {NewValueEnd::kInputEnded};
        if (first == Answer::kQuit) return {NewValueEnd::kQuit};

        float var1 = 0.0f, var2 = 0.0f;
        if (first_value(var1) != RealScan::kValue) {
            refuse("Value Not Readable...", keyboard());
            continue;
        }
        // Zero passes this test. It comes before the moving statistics, so a negative entry cannot
        // alter their state.
        if (var1 < 0.0f) {
            refuse("Value Negative...", keyboard());
            continue;
        }
        if (history_.values_per_obs == 2) {
            if (!keyboard()) {
                // both from the same line; the second is not tested for a sign
                if (scan_two_floats(answer(), var1, var2) < 2) {
                    refuse("Value(s) Not Readable...", true);
                    continue;
                }
                return {NewValueEnd::kAccepted, var1, var2};
            }
            Answer second = read(history_.variable_two_name, kPlotCyan);
            // Quitting here drops the first value too, since nothing is stored until both are
            // accepted.
            if (second == Answer::kQuit) return {NewValueEnd::kQuit};
            // the whole value is asked again after a bad second answer
            if (scan_float(answer(), var2) != RealScan::kValue) {
                refuse("Value Not Readable...", true);
                continue;
            }
            if (var2 < 0.0f) {
                refuse("Value Negative...", true);
                continue;
            }
            return {NewValueEnd::kAccepted, var1, var2};
        }
        if (history_.moving_option > kNoMovingStatistics) {
            float stored = 0.0f;
            // a transform beyond single-precision range is no value either
            if (!next_moving_statistic(history_, var1, stored)) {
                refuse("Value Not Readable...", keyboard());
                continue;
            }
            // var1 carries the statistic and var2 the number as entered, the order in which the
            // monitoring plot writes them to the file and first_value reads them back.
            return {NewValueEnd::kAccepted, stored, var1};
        }
        return {NewValueEnd::kAccepted, var1, 0.0f};
    }
}

}  // namespace

NewValue ask_new_value(PlotScreen& plot, int k) {
    return NewValueEntry(plot, k).ask();
}

bool begins_new_value(PcKey key) {
    int c = char_code(key);
    // strchr also finds the terminating zero of its string, so without the first test a key with
    // no character code would count as the start of a value.
    return c != 0 && std::strchr("0123456789.-qQ", c) != nullptr;
}

}  // namespace tvx
