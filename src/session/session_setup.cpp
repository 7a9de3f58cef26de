// Session set-up: keyboard or batch input, and the history, output and regret
// calcs files, each created or opened in the current directory and reported,
// with a default name to fall back on.
#include <strings.h>

#include <filesystem>

#include "console/answers/file_creation.h"
#include "console/answers/file_name_answer.h"
#include "console/answers/line_input.h"
#include "console/files/history_lines.h"
#include "console/windows/window_layer.h"
#include "pc/session_exit.h"
#include "pc/standard_output.h"
#include "session/history_choice.h"
#include "session/session_flow.h"

namespace tvx {
namespace {

// The same text that start_up puts into the three base names. ask_history_name compares the answer
// with it to tell a default name from one of the user's own.
constexpr const char* kDefaultBase = "tolvanex";

// The K or B key, asked again until one of them is pressed.
InputMode ask_input_mode(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    console.mode_window = windows.win_open({17, 3, 4, 72}, kBlueOnWhite);
    TextWindow* window = console.mode_window;
    windows.win_printf(window, "\tWill Process HISTORY be Input via K = Keyboard ? ...or");
    windows.win_printf(window, "\n\t                                  B = Batch File ?");
    windows.win_printf(window, "\n\n\tPress the   K   or   B   key now --> ");
    for (;;) {
        std::uint8_t scan = scan_code(windows.read_key());
        if (scan == scan::kK) return InputMode::kKeyboard;
        if (scan == scan::kB) return InputMode::kBatch;
        // Counting from row 0, the newlines above put the first prompt on row 3, so every retry
        // overwrites that row instead of moving further down the small window.
        windows.win_goto(3, 0);
        windows.win_printf(window, "\tPress either K  or  B  ...Try Again --> ");
    }
}

// Batch: the user picks the history file. Returns the file to open, or empty
// when the user abandoned batch input with Esc.
std::string pick_batch_file(Session& session) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    TextWindow* main = console.main_window;
    console.windows.win_printf(main, "\n\n\n\t\t\tArrow Keys: Move Highlight Bar Up / Down.");
    console.windows.win_printf(main, "\n\n\t\t\tReturn Key: Selects the Highlighted File.");
    console.windows.win_printf(main, "\n\n\t\t\tEscape Key: Abandon BATCH TolVanex Input.\n\n");
    HistoryChoice choice = choose_history_file(session);
    console.windows.hide_cursor();
    // Esc changes the input mode itself, and session_setup tests the mode again after this call,
    // so the same run goes on to ask for a keyboard history name. The output and new-data bases
    // keep the values from start_up.
    if (choice.escaped()) {
        session.input_mode = InputMode::kKeyboard;
        files.history_name = kDefaultBase;
        return "";
    }
    // Picking run1.hst makes all three bases run1, and run1.out is later offered for the output.
    // When no history file was found the bases become notfound and the returned name is empty, so
    // open_batch_file tries notfound.hst and falls back to the keyboard if that cannot be read.
    files.history_name = choice.own_base();
    files.output_base = choice.own_base();
    files.new_data_base = choice.own_base();
    return choice.file_name;
}

// Keyboard: the name of the file that records the answers.
void ask_history_name(Session& session) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    console.windows.win_printf(
        console.main_window,
        "\n\n\tSpecify filename to save Keyboard Input [%s] : ", files.history_name.c_str());
    edit_line(console, console.main_window, console.answer_buffer, EditKind::kPrintable, nullptr,
              kNameAnswerLength);
    // ask_output_name edits into the same answer_buffer, so the answer has to be turned into a
    // name before the next question. The second argument is the default that the prompt shows in
    // brackets.
    files.history_name = base_name_from_answer(console.answer_buffer, files.history_name);
    // A name of the user's own carries over to the later files: plant7 makes plant7.out the
    // offered output name. The default, typed in any case, leaves the other bases alone, so
    // TOLVANEX as history name still offers tolvanex.out.
    if (strcasecmp(files.history_name.c_str(), kDefaultBase) != 0) {
        files.output_base = files.history_name;
        files.new_data_base = files.history_name;
    }
}

// Batch: opens the picked file as the input source; false when it cannot be
// read (the session then goes on from the keyboard).
bool open_batch_file(Session& session, const std::string& picked) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    WindowLayer& windows = console.windows;
    // A picked file opens under its own name; the history name only shows it.
    if (!picked.empty()) files.history_name = picked;
    windows.win_printf(console.main_window, "\n\tThe Batch History Input file is to be: %s\n",
                       files.history_name.c_str());
    files.history_in = session.machine.open_file(files.history_name, "r");
    // A file without a single observation has nothing to replay: the
    // session would analyse an empty history.
    bool empty = files.history_in && replayed_observation_lines(files.history_in.get()) == 0;
    if (files.history_in && !empty) {
        console.input.file = files.history_in.get();
        return true;
    }
    if (empty) {
        files.history_in.close();
        windows.win_printf(console.main_window,
                           "\tThe Batch Input file %s holds no observation to replay.\n",
                           files.history_name.c_str());
    } else {
        windows.win_printf(console.main_window, "\tCannot read Batch Input file: %s\n",
                           files.history_name.c_str());
    }
    windows.win_printf(console.main_window,
                       "\t...using Keyboard Input from standard Infile, stdin.\n");
    windows.read_key();
    session.input_mode = InputMode::kKeyboard;
    files.history_name = "tolvanex.hst";
    return false;
}

// Keyboard: creates the file that records the answers, or the default one.
void create_history_file(Session& session) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    WindowLayer& windows = console.windows;
    TextWindow* main = console.main_window;
    console.input.file = nullptr;
    windows.win_printf(main, "\n\tThe filename for saving Keyboard input is to be : %s\n",
                       files.history_name.c_str());
    // The earlier history of that name is kept: typing a new one must not lose it.
    files.history_out =
        create_with_fallback(console, main, files.history_name, "tolvanex.hst",
                             {string_printf("\tCannot write to Keyboard save file : %s\n",
                                            files.history_name.c_str()),
                              "\t...using default Keyboard file name : tolvanex.hst.\n",
                              "\tCannot open default Keyboard file : tolvanex.hst.\n"},
                             KeepEarlier::kHistory)
            .stream;
    if (files.history_out) files.history_out_created = true;
}

// The output file's name, asked from the keyboard in both modes, and the
// regret calcs names that share its base.
void ask_output_name(Session& session) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    // output_base holds the start-up default, the picked file's base or the typed history name by
    // now, which is why the history questions must come before this one.
    files.output_name = files.output_base + ".out";
    console.windows.win_printf(
        console.main_window,
        "\n\n\tSpecify filename for Detailed Output [%s] : ", files.output_name.c_str());
    edit_line(console, console.main_window, console.answer_buffer, EditKind::kPrintable, nullptr,
              kNameAnswerLength);
    std::string base = base_name_from_answer(console.answer_buffer, files.output_name);
    // The base is stored bare in three places and with .out in output_name. For run1 the regret
    // names stay run1 until open_regret_calcs_files adds their extensions.
    files.output_base = base;
    files.regret_read_name = base;
    files.regret_write_name = base;
    files.output_name = base + ".out";
}

// Tries the chosen name and then tolvanex.out, as create_history_file does with its own default,
// but passes KeepEarlier::kNo. If neither can be created, output_stream is empty and
// write_statistics_block skips its output.
void create_output_file(Session& session) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    WindowLayer& windows = console.windows;
    TextWindow* main = console.main_window;
    windows.win_printf(main, "\n\tThe TOLVANEX Output Save file is to be: %s\n",
                       files.output_name.c_str());
    files.output_stream =
        create_with_fallback(
            console, main, files.output_name, "tolvanex.out",
            {string_printf("\tCannot write to Output filename : %s\n", files.output_name.c_str()),
             "\t...using default Outfile name : tolvanex.out\n",
             "\tCannot write to Output filename : tolvanex.out\n"},
            KeepEarlier::kNo)
            .stream;
    if (files.output_stream) files.output_opened = true;
}

// Reading and writing use two different files, run1.reg and run1.xxx for the base run1, so opening
// the one for writing leaves the one being read untouched. Neither is required: a failed open
// prints a message and the session continues with that stream empty.
void open_regret_calcs_files(Session& session) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    WindowLayer& windows = console.windows;
    // Appends in place, as the .xxx line below does, so this function must run once only, after
    // ask_output_name has set the bare names.
    files.regret_read_name += ".reg";
    files.regret_in = session.machine.open_file(files.regret_read_name, "r");
    if (!files.regret_in)
        windows.win_printf(console.main_window, "\tCannot read Regret Calcs file: %s\n",
                           files.regret_read_name.c_str());
    files.regret_write_name += ".xxx";
    files.regret_out = session.machine.open_file(files.regret_write_name, "w");
    if (files.regret_out) {
        files.regret_out_created = true;
    } else {
        windows.win_printf(console.main_window, "\tCannot save Regret Parameters: %s\n",
                           files.regret_write_name.c_str());
    }
}

}  // namespace

// Settles the input mode and names first, then opens the files that depend on them. Batch mode can
// turn into keyboard mode at two points, on Esc in the picker and on a batch file that cannot be
// read, so the mode is read afresh before each step that depends on it.
void session_setup(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    TextWindow* main = console.main_window;

    session.input_mode = ask_input_mode(session);
    windows.win_close(console.mode_window);
    // The window is closed, so the shared pointer to it must not be left for later code to use.
    console.mode_window = nullptr;
    windows.win_activate(main);
    windows.win_clear(main);
    windows.win_printf(main, session.input_mode == InputMode::kBatch
                                 ? "\n\n\tBatch Input of Process History Selected..."
                                 : "\n\n\tKeyboard Input of Process History Selected...");
    windows.win_printf(main,
                       "\n\n\tAt colon Prompts : ...simply press ENTER to get the [default].");

    std::string picked;
    if (session.input_mode == InputMode::kBatch) picked = pick_batch_file(session);
    // Deliberately not an else: pick_batch_file may just have switched the mode to keyboard, and
    // the history file then still needs a name. The pair of tests further down works the same way
    // for open_batch_file.
    if (session.input_mode == InputMode::kKeyboard) ask_history_name(session);
    // Added once for both modes, turning plant7 into plant7.hst. For a picked file open_batch_file
    // puts the directory's own name back, so RUN1.HST is opened in its own case.
    console.files.history_name += ".hst";

    if (session.input_mode == InputMode::kBatch) open_batch_file(session, picked);
    if (session.input_mode == InputMode::kKeyboard) create_history_file(session);

    ask_output_name(session);
    create_output_file(session);
    open_regret_calcs_files(session);

    windows.win_printf(main, "\n\n\t\tPress Q to QUIT now...Other Key to Continue...");
    // The history, output and regret files may already have been created at this point.
    // quit_session does not return, so on Q the remaining steps of run_program are skipped.
    if (scan_code(windows.read_key()) == scan::kQ) quit_session(session);
}

}  // namespace tvx
