// Data description: single values or pairs, the moving statistics option with
// its weight and start-up value, and the variable names. The number of values
// and the names are replayed from a batch history file; the moving statistics
// answers are always typed.
#include "console/answers/answer_scan.h"
#include "console/answers/history_answers.h"
#include "console/answers/line_input.h"
#include "console/answers/moving_answers.h"
#include "console/answers/type_ahead.h"
#include "console/files/output_records.h"
#include "console/windows/window_layer.h"
#include "pc/session_exit.h"
#include "session/session_flow.h"
#include "stats/moving_statistics.h"

namespace tvx {
namespace {

// Takes the answer from the input source, so a batch file can supply it, and accepts just the
// characters 1 and 2, one at most. The field passed in is both the default and the place the
// result lands. This count is settled first because the later questions, and the layout of each
// observation, depend on it.
void ask_values_per_obs(Session& session) {
    Console& console = session.console;
    ProcessHistory& history = session.history;
    TextWindow* work = console.work_window;
    console.windows.win_printf(work,
                               "\n\n\tDoes data consist of Single Values or Pairs (1 or 2) : ");
    answer_with_default(console, work, AnswerFrom::kInputSource, EditKind::kFromSet, "12", 1,
                        history.values_per_obs);
    console.windows.win_printf(work, "\n\tNumber of Data Values per Observation = %2d.\n",
                               history.values_per_obs);
    // One string serves both files, so they carry the same line. In the history file it must
    // precede the variable names, since a replay meets the questions in that order.
    std::string record = values_per_obs_record(history.values_per_obs);
    file_printf(console.files.history_out, "%s", record.c_str());
    write_record(console.files.output_stream, record);
}

// Works on the option that data_description has just reset, so the default offered is no moving
// statistics. The choice is recorded in the output file but not in the history file; a replay
// therefore asks for it again.
void ask_moving_option(Session& session) {
    Console& console = session.console;
    ProcessHistory& history = session.history;
    WindowLayer& windows = console.windows;
    TextWindow* work = console.work_window;
    windows.win_printf(work, "\n\n\tShould \"Moving\" statistics be calculated ? ");
    windows.win_printf(work, "\n\t\t0 => No moving statistics...");
    windows.win_printf(work, "\n\t\t1 => Form first differences...");
    windows.win_printf(work, "\n\t\t2 => Exp.Wgt.Mov.Average...");
    windows.win_printf(work, "\n\t\t3 => Form Deviations from EWMA...");
    windows.win_printf(work, "\n\n\tWARNING: Options 1, 2, & 3 can only be used when");
    windows.win_printf(work, "\n\t         data are input in time-series order.");
    windows.win_printf(work, "\n\t      ...And the first observation will be lost");
    windows.win_printf(work, "\n\t         unless a Start-Up Value is specified.");
    windows.win_printf(work, "\n\n\tWhat is your choice ? [%d] : ", history.moving_option);
    answer_with_default(console, work, AnswerFrom::kKeyboard, EditKind::kFromSet, kMovingOptionKeys,
                        kMovingOptionLength, history.moving_option);
    windows.win_printf(work, "\n\tMoving Statistics Option = %2d.\n", history.moving_option);
    write_record(console.files.output_stream, kMovingOptionRecord(history.moving_option));
}

// Replaces the neutral weight of 1.0 and complement of 0.0 set by data_description. Weight and
// complement must sum to one: a settled weight of 0.2 gives a complement of 0.8.
void ask_ewma_weight(Session& session) {
    Console& console = session.console;
    ProcessHistory& history = session.history;
    WindowLayer& windows = console.windows;
    TextWindow* work = console.work_window;
    // Must be set before the prompt, which shows it as [0.20] and uses it as the default;
    // otherwise the neutral 1.0 would be offered.
    history.ewma_weight = 0.2;
    windows.win_printf(work, "\n\n\tHow much Short-Term-Memory should the EWMA have ? ");
    windows.win_printf(work, "\n\t\t0.1 => MINimum Weight on Most Recent Observation...");
    windows.win_printf(work, "\n\t\t0.9 => MAXimum Weight on Most Recent Observation...");
    windows.win_printf(work, "\n\n\tNOTE:   1.0 => EWMA is the Most Recent Observation...");
    windows.win_printf(work, "\n\n\tHow much weight ? [%4.2lf] : ", history.ewma_weight);
    answer_with_default(console, work, AnswerFrom::kKeyboard, EditKind::kFromSet, kWeightAnswerKeys,
                        kMovingValueLength, history.ewma_weight);
    // The typed number is settled before anything is derived from it, so the complement, the
    // screen and the output file all agree on the same weight.
    history.ewma_weight = settled_ewma_weight(history.ewma_weight);
    history.ewma_complement = 1.0 - history.ewma_weight;
    windows.win_printf(work, "\n\tShort-Term-Memory Weight = %4.2lf.\n", history.ewma_weight);
    write_record(console.files.output_stream, kEwmaWeightRecord(history.ewma_weight));
}

// Decides how the first observation is treated in data entry. With a value such as 5.0, the first
// observation is transformed against 5.0 and counted; without one, it is used up as the start-up
// value and the count stays at 0.
void ask_startup_value(Session& session) {
    Console& console = session.console;
    ProcessHistory& history = session.history;
    WindowLayer& windows = console.windows;
    TextWindow* work = console.work_window;
    windows.win_printf(work, "\n\n\tIs there a Start-Up Value for the First Observation ? ");
    windows.win_printf(work, "\n\t\t-999.0 => No Start-Up Available; Start at 2nd Observation...");
    windows.win_printf(work,
                       "\n\t\t OTHER => Start at 1st Observation with this Start-Up Value...");
    windows.win_printf(work, "\n\n\tWhich Start-Up Value ? [%6.1lf] : ", history.startup_value);
    answer_with_default(console, work, AnswerFrom::kKeyboard, EditKind::kFromSet,
                        kStartupAnswerKeys, kMovingValueLength, history.startup_value);
    windows.win_printf(work, "\n\tStart-Up Value = %12.4lf.\n", history.startup_value);
    // An exact comparison with the sentinel: any other number, 0.0 included, is a real start-up
    // value, and the sentinel itself can't be used as one.
    history.has_startup = history.startup_value != kNoStartupValue;
    write_record(console.files.output_stream, kStartupValueRecord(history.startup_value));
}

// A variable's name, with name as the default.
std::string ask_name(Session& session, const char* prompt, const char* name) TVX_PRINTF(2, 0);
// The prompt must contain exactly one %s, which the default name fills. The answer passes through
// the shared answer buffer, which later prompts reuse, so the name is returned as a string of its
// own.
std::string ask_name(Session& session, const char* prompt, const char* name) {
    Console& console = session.console;
    console.windows.win_printf(console.work_window, prompt, name);
    read_answer(console, console.work_window, console.answer_buffer, EditKind::kPrintable, nullptr,
                10);
    return variable_name_from_answer(console.answer_buffer, name);
}

void ask_variable_names(Session& session) {
    Console& console = session.console;
    ProcessHistory& history = session.history;
    WindowLayer& windows = console.windows;
    TextWindow* work = console.work_window;

    history.variable_one_name =
        ask_name(session, "\n\n\tWhat is the NAME of Variable ONE ? [%s] : ", "variable1");
    windows.win_printf(work, "\n\tFirst  Variable Name: %s.\n", history.variable_one_name.c_str());
    std::string record = variable_name_record(1, history.variable_one_name);
    // The record contains a typed name, so it is passed as an argument to "%s"; used as the format
    // itself, a percent sign in the name would be read as a conversion.
    file_printf(console.files.history_out, "%s", record.c_str());
    write_record(console.files.output_stream, record);

    // Gives single values a second name without asking. The question is for pairs alone because a
    // history of single values has no line for it, and a replay would take the first observation
    // as the name.
    history.variable_two_name = "variable2";
    if (history.values_per_obs == 2) {
        history.variable_two_name =
            ask_name(session, "\n\n\tWhat is the NAME of Variable TWO ? [%s] : ", "variable2");
        windows.win_printf(work, "\n\tSecond Variable Name: %s.\n",
                           history.variable_two_name.c_str());
        record = variable_name_record(2, history.variable_two_name);
        file_printf(console.files.history_out, "%s", record.c_str());
        write_record(console.files.output_stream, record);
    }
    // With a moving option, the second column keeps the raw value of the same variable, so both
    // columns share its name. The option is above 0 for single values only, so a name typed for a
    // pair is never overwritten here.
    if (history.moving_option > 0) history.variable_two_name = history.variable_one_name;
}

}  // namespace

// Stores the window in the console as well as returning it, because the questions above fetch it
// from there. It must therefore run before any of them.
TextWindow* open_parameter_window(Session& session) {
    Console& console = session.console;
    console.work_window =
        console.windows.win_open(kFullScreen, kBlackOnGreen, " TolVanex Parameters ");
    return console.work_window;
}

void data_description(Session& session) {
    Console& console = session.console;
    ProcessHistory& history = session.history;
    WindowLayer& windows = console.windows;

    windows.win_clear(console.main_window);
    windows.hide_cursor();
    TextWindow* work = open_parameter_window(session);

    ask_values_per_obs(session);

    // These resets come before the moving statistics questions, which offer some of them as
    // defaults. Pairs skip those questions and keep them all, so their values are stored
    // untransformed.
    history.ms_previous = 0.0;
    history.ewma_weight = 1.0;
    history.ewma_complement = 0.0;
    history.moving_option = kNoMovingStatistics;
    history.has_startup = false;
    history.startup_value = kNoStartupValue;

    if (history.values_per_obs == 1) {
        ask_moving_option(session);
        // Option 1 skips the weight and keeps 1.0 and 0.0, but still needs a start-up value;
        // options 2 and 3 ask for both, and 0 for neither.
        if (history.moving_option == kEwma || history.moving_option == kDeviationsFromEwma)
            ask_ewma_weight(session);
        if (history.moving_option > 0) ask_startup_value(session);
        // Drops keys typed ahead, so that leftovers don't answer the prompts that follow.
        discard_pending_keys(session.machine);
    }

    ask_variable_names(session);

    windows.win_printf(work, "\n\n\tHistorical Data, in any sequence, are to be entered");
    windows.win_printf(work, "\n\tin the Next Window...  Press Q to QUIT now...");
    windows.win_printf(work, "\n\tPress Other Key to Continue...");
    // Compares the key's scan code, so q and Q both quit. quit_session does not return.
    if (scan_code(windows.read_key()) == scan::kQ) quit_session(session);
}

}  // namespace tvx
