#include <cstdint>

#include "analysis/automatic_regret_calcs.h"
#include "analysis/capability_screens.h"
#include "analysis/composite_poisson_fit.h"
#include "analysis/gamma_qq_fit.h"
#include "analysis/regret_index_fit.h"
#include "console/windows/window_layer.h"
#include "regret/regret_diagram.h"
#include "regret/regret_function_menu.h"

namespace tvx {
namespace {

void specify_regret_function(Session& session) {
    regret_function_menu(session);
    show_regret_diagram(session, session.regret.function.type, true);
}

struct MenuChoice {
    std::uint8_t scan;
    char letter;
    void (*run)(Session&);  // null: back to the Process Capability MENU
};

// Keys by scan code, so that upper and lower case act alike.
constexpr MenuChoice kChoices[] = {
    {scan::kS, 'S', specify_regret_function}, {scan::kI, 'I', regret_index_fit},
    {scan::kC, 'C', composite_poisson_fit},   {scan::kQ, 'Q', gamma_qq_fit},
    {scan::kA, 'A', automatic_regret_calcs},  {scan::kR, 'R', nullptr},
};

const MenuChoice* choice_for(PcKey key) {
    for (const MenuChoice& choice : kChoices)
        if (choice.scan == scan_code(key)) return &choice;
    return nullptr;
}

TextWindow* open_menu(WindowLayer& windows) {
    TextWindow* menu = windows.win_open(6, 20, 16, 32, 4, 7, 1, 4, 7, "", 4, 7, "", 4, 7);
    windows.win_clear(menu);
    windows.win_printf(menu, 1, "     REGRET Analysis MENU");
    windows.win_printf(menu, 1, "\n\n S = Specify Regret Function");
    windows.win_printf(menu, 1, "\n\n I = Regret INDEX Poisson Fit");
    windows.win_printf(menu, 1, "\n\n C = Composite Poisson Fit");
    windows.win_printf(menu, 1, "\n\n Q = Gamma Q-Q Probability Plot");
    windows.win_printf(menu, 1, "\n\n A = Automatic Regret Calcs");
    windows.win_printf(menu, 1, "\n\n R = Return to Main Menu");
    windows.win_printf(menu, 1, "\n\n Choice --> ");
    return menu;
}

}  // namespace

void regret_analysis_menu(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    // Once per visit: an automatic run may switch to the regret calcs file.
    console.input.file = nullptr;
    TextWindow* menu = nullptr;
    for (;;) {
        // The menu of the last round lies under whatever its action left;
        // the fresh one takes its place, so the stack does not grow.
        if (menu != nullptr) windows.win_close(menu);
        menu = open_menu(windows);

        const MenuChoice* choice = choice_for(windows.read_key());
        while (choice == nullptr) {
            windows.win_goto(14, 0);
            windows.win_printf(menu, 1, " Press S I L C A or R --> ");
            choice = choice_for(windows.read_key());
        }
        windows.win_put_raw(menu, "%c", choice->letter);
        if (choice->run == nullptr) return;
        choice->run(session);
    }
}

}  // namespace tvx
