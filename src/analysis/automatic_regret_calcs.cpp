#include "analysis/automatic_regret_calcs.h"

#include <cstdio>

#include "analysis/analysis_refusal.h"
#include "analysis/regret_index_fit.h"
#include "regret/regret_diagram.h"
#include "regret/regret_function_menu.h"

namespace tvx {

void automatic_regret_calcs(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    FileStream& replayed = console.files.regret_in;

    open_analysis_window(session, console.work_window, " Automatic Regret Calcs ");
    if (!replayed) {
        refuse_in_window(windows, console.work_window,
                         {"\n\tYou cannot perform Automatic Regret Calcs",
                          "\n\tunless you have used Batch History Input,",
                          "\n\tand have SAVED Regret Function Parameters",
                          "\n\tin a .REG with the same FileName as your Output..."});
        return;
    }
    std::rewind(replayed.get());
    console.input.file = replayed.get();

    regret_function_menu(session);
    show_regret_diagram(session, session.regret.function.type, true);
    regret_index_fit(session);
    // The fit hands the keyboard back after the first iteration's answers;
    // a run that stopped before them, or of a kind that reads none, must
    // not leave the rest of the visit answering from the file.
    console.input.file = nullptr;
}

}  // namespace tvx
