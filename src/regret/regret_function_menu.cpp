#include "regret/regret_function_menu.h"

#include "console/answers/answer_scan.h"
#include "console/answers/line_input.h"
#include "console/files/regret_calcs_records.h"
#include "console/windows/window_layer.h"
#include "regret/regret_dialogue_steps.h"

namespace tvx {
namespace {

constexpr const char* kMenuLines[] = {
    " REGRET Function MENU",      "\n\n 1...GOAL-POSTS",
    "\n 2...QUADRATIC",           "\n 3...ABSVALUE",
    "\n 4...1-SIDED QUADRATIC",   "\n 5...BILINEAR",
    "\n 6...END-POINT QUADRATIC", "\n 7...LOGISTIC",
    "\n 8...INVERTED NORMAL",     "\n 9...RANGEMAX",
    "\n 0...NONCONFORM/EXPTANCY", "\n A...Abandon/Quit",
    "\n\n Choice --> ",
};

// The menu is shown again in the same window, cleared first so that it
// looks as it did the first time (its lines written over the last showing
// and the choice typed there would garble it); the window comes to the top
// first, since only the top window takes text.
void show_menu(WindowLayer& windows, TextWindow* menu) {
    windows.win_activate(menu);
    windows.win_clear(menu);
    for (const char* line : kMenuLines)
        windows.win_printf(menu, "%s", line);
}

// One answer from the input source. A file at its end delivers nothing and
// would leave the previous answer (often a number line) in the buffer, to
// be taken as a menu choice over and over; emptying the buffer first makes
// the end of the file abandon, like an empty line.
RegretType read_menu_choice(Console& console, TextWindow* menu, RegretType in_force) {
    bool from_keyboard = console.input.is_keyboard();
    console.answer_buffer[0] = '\0';
    read_answer(console, menu, console.answer_buffer, EditKind::kFromSet, "1234567890AaQq", 1);
    return regret_menu_choice(console.answer_buffer, from_keyboard, in_force);
}

}  // namespace

RegretType regret_menu_choice(const char* answer, bool from_keyboard, RegretType in_force) {
    switch (answer[0]) {
        case '\0':
            return from_keyboard ? in_force : RegretType::NONE;
        case 'A':
        case 'a':
        case 'Q':
        case 'q':
        case '\r':
        case '\n':
            return RegretType::NONE;
        default:
            break;
    }
    // the integer at the start; a file line may hold anything else
    int code = -1;
    if (!scan_int(answer, code)) return RegretType::NONE;
    return regret_type_of_code(code);
}

void regret_function_menu(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    RegretSpec& function = session.regret.function;

    TextWindow* menu = windows.win_open({4, 50, 16, 25}, kWhiteOnBlue);
    for (;;) {
        show_menu(windows, menu);
        RegretType choice = read_menu_choice(console, menu, function.type);
        function.type = choice;
        windows.win_activate(console.work_window);
        windows.win_clear(console.work_window);
        if (choice != RegretType::NONE)
            file_printf(console.files.regret_out, "%s",
                        regret_choice_record(regret_code(choice)).c_str());
        if (run_regret_step(session, choice)) break;
    }
    session.regret.progress = RegretProgress::kSpecified;
    windows.win_clear(console.work_window);
    // under the work window, which covers the whole screen
    windows.win_close(menu);
}

}  // namespace tvx
