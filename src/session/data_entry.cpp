// Historical data entry: observations one by one from the input source, each
// transformed by the moving statistics option as it arrives, recorded in the
// history file (keyboard mode) and, on request, listed in the output file,
// until Q or a full history.
#include "console/answers/answer_scan.h"
#include "console/answers/history_answers.h"
#include "console/answers/line_input.h"
#include "console/files/history_lines.h"
#include "console/files/output_records.h"
#include "console/windows/window_layer.h"
#include "session/session_flow.h"
#include "stats/moving_statistics.h"

namespace tvx {
namespace {

constexpr const char* kObservationKeys = "qQuit-.0123456789";
constexpr int kObservationAnswerLength = 8;

class DataEntry {
  public:
    explicit DataEntry(Session& session)
        : session_(session),
          console_(session.console),
          windows_(session.console.windows),
          history_(session.history) {}

    void open_window();
    // One observation; false when the user ends data entry.
    bool enter_observation();
    void finish();

  private:
    bool keyboard() const { return console_.input.is_keyboard(); }
    bool is_quit(const char* answer) const { return answer[0] == 'Q' || answer[0] == 'q'; }
    void quit(const char* answer);
    float first_value(int i, bool& quitting);
    bool second_value(int i);
    bool apply_moving_statistics(int i);
    void record(int i);

    Session& session_;
    Console& console_;
    WindowLayer& windows_;
    ProcessHistory& history_;
    bool list_data_ = false;    // list the observations in the output file
    bool input_ended_ = false;  // the batch file ended before its quit line
};

void DataEntry::open_window() {
    windows_.win_clear(console_.work_window);
    windows_.hide_cursor();
    console_.main_window = windows_.win_open(kFullScreen, kBlueOnCyan, " Data Entry Window ");
    TextWindow* main = console_.main_window;
    windows_.win_printf(main, "\n\n\tList Historical Data in Output File? [N|y] : ");
    list_data_ = read_yes_no(console_, main, false);
    if (keyboard()) {
        windows_.win_printf(main,
                            "\n\n\tRespond to the following prompts for Process History...\n");
        windows_.win_printf(main, "\n\tTo quit data entry, enter the letter...  Q\n");
    }
    history_.obs_count = 0;
    session_.regret.index_fit_done = false;
    session_.regret.regrets_per_composite = 4;
}

// The quit text goes into the history file as typed, and nothing after it.
void DataEntry::quit(const char* answer) {
    file_printf(console_.files.history_out, "%s", quit_record(answer).c_str());
    console_.files.history_out.close();
}

// The observation's first value, the value entered (from a replayed line of
// a transformed single value, its second number); a value that is not a
// number, or that no float can hold, is reported and taken as 0.
float DataEntry::first_value(int i, bool& quitting) {
    TextWindow* main = console_.main_window;
    if (keyboard())
        windows_.win_printf(main, "\n\n\t\tObservation%3d - Enter %s Value or Q: ", i + 1,
                            history_.variable_one_name.c_str());
    // A batch file that ends without its quit line ends data entry there:
    // its last line taken again would be a wrong observation.
    if (!read_next_answer(console_, main, EditKind::kFromSet, kObservationKeys,
                          kObservationAnswerLength)) {
        input_ended_ = true;
        quitting = true;
        return 0.0f;
    }
    const char* answer = console_.answer_buffer;
    bool transformed_line =
        !keyboard() && history_.values_per_obs == 1 && history_.moving_option > 0;
    float value = 0.0f;
    RealScan scan = entered_value(answer, transformed_line, value);
    quitting = scan == RealScan::kNone && is_quit(answer);
    if (quitting) return 0.0f;
    if (scan != RealScan::kValue) {
        windows_.win_printf(main, "\n\tEnter an actual value...0 assumed.\n");
        return 0.0f;
    }
    return value;
}

// Pairs: the second value, typed or from the same line of the batch file;
// false when the user ends data entry instead.
bool DataEntry::second_value(int i) {
    TextWindow* main = console_.main_window;
    if (!keyboard()) {
        float first = 0.0f, second = 0.0f;
        if (scan_two_floats(console_.answer_buffer, first, second) < 2) {
            windows_.win_printf(main, "\n\tError ...0 0 assumed.\n");
            first = second = 0.0f;
        }
        history_.var1[i] = first;
        history_.var2[i] = second;
        return true;
    }
    windows_.win_printf(main, "\t\tObservation%3d - Enter %s Value or Q: ", i + 1,
                        history_.variable_two_name.c_str());
    const char* answer = edit_line(console_, main, console_.answer_buffer, EditKind::kFromSet,
                                   kObservationKeys, kObservationAnswerLength);
    float value = 0.0f;
    RealScan scan = scan_float(answer, value);
    if (scan == RealScan::kNone && is_quit(answer)) {
        quit(answer);
        return false;
    }
    if (scan != RealScan::kValue) {
        windows_.win_printf(main, "\tEnter an actual value...0 assumed.\n");
        value = 0.0f;
    }
    history_.var2[i] = value;
    return true;
}

// Single values with a moving statistics option: var2 keeps the raw value and
// var1 receives the transform. False when the observation is consumed as the
// start-up value.
bool DataEntry::apply_moving_statistics(int i) {
    history_.var2[i] = history_.var1[i];
    if (i == 0) {
        if (!history_.has_startup) {
            history_.startup_value = history_.var1[0];
            history_.has_startup = true;
            windows_.win_printf(console_.main_window,
                                "\n\n\t\tRestart Count: 1st Observation used for Start-Up.");
            return false;
        }
        history_.ms_previous = history_.startup_value;
    }
    if (!next_moving_statistic(history_, history_.var2[i], history_.var1[i])) {
        // Only a hand-edited file gets here: the transform leaves float range.
        windows_.win_printf(console_.main_window, "\n\tEnter an actual value...0 assumed.\n");
        history_.var2[i] = 0.0f;
        next_moving_statistic(history_, 0.0, history_.var1[i]);
    }
    return true;
}

// The observation's line in the history file and, when asked for, in the
// output file's listing. A value consumed as the start-up value is recorded
// too, untransformed in both columns, so that a replay consumes it again.
void DataEntry::record(int i) {
    SessionFiles& files = console_.files;
    std::string line = observation_record(
        history_.var1[i], history_.var2[i],
        observation_records_both(history_.values_per_obs, history_.moving_option));
    if (files.history_out) {
        file_printf(files.history_out, "%s", line.c_str());
        windows_.hide_cursor();
    }
    if (files.output_stream && list_data_) {
        write_record(files.output_stream, line);
        windows_.hide_cursor();
    }
}

bool DataEntry::enter_observation() {
    int i = history_.obs_count;
    bool quitting = false;
    history_.var1[i] = first_value(i, quitting);
    if (quitting) {
        if (!input_ended_) quit(console_.answer_buffer);
        return false;
    }
    history_.var2[i] = 0.0f;
    bool counted = true;
    if (history_.values_per_obs == 2) {
        if (!second_value(i)) return false;
    } else if (history_.moving_option > 0) {
        counted = apply_moving_statistics(i);
    }
    record(i);
    if (counted) ++history_.obs_count;
    return true;
}

void DataEntry::finish() {
    TextWindow* main = console_.main_window;
    // A full history leaves the rest of a batch file unread: say so.
    long left =
        history_.obs_count == MAX_OBSERVATIONS ? observation_lines_left(console_.input.file) : 0;
    if (left > 0)
        windows_.win_printf(main,
                            "\n\n\tHistory Full...only the first %d Observations were taken;"
                            "\n\t%ld more in %s were left out.\n",
                            MAX_OBSERVATIONS, left, console_.files.history_name.c_str());
    if (input_ended_)
        windows_.win_printf(main,
                            "\n\n\t%s ends without its end line (q): %d Observations were read.",
                            console_.files.history_name.c_str(), history_.obs_count);
    windows_.win_printf(main, "\n\n\tNumber of Historical Observations = %2d\n",
                        history_.obs_count);
    write_record(console_.files.output_stream, kObservationCountRecord(history_.obs_count));
    windows_.win_printf(main, "\n\tData Entry Complete...");
}

}  // namespace

void historical_data_entry(Session& session) {
    DataEntry entry(session);
    entry.open_window();
    while (session.history.obs_count < MAX_OBSERVATIONS && entry.enter_observation()) {
    }
    entry.finish();
}

}  // namespace tvx
