#include "analysis/capability_screens.h"
#include "console/windows/window_layer.h"
#include "session/session_flow.h"

namespace tvx {
namespace {

struct MenuChoice {
    std::uint8_t scan;
    char letter;
    void (*run)(Session&);
};

void run_regret_analyses(Session& session) {
    regret_analysis_menu(session);
}

// Keys by scan code, so that upper and lower case act alike.
constexpr MenuChoice kChoices[] = {
    {scan::kR, 'R', run_regret_analyses},
    {scan::kD, 'D', process_capability_plots},
    {scan::kC, 'C', cc_confidence_limits},
    {scan::kM, 'M', capability_monitoring},
    {scan::kX, 'X', nullptr},
};

const MenuChoice* choice_for(PcKey key) {
    for (const MenuChoice& choice : kChoices)
        if (choice.scan == scan_code(key)) return &choice;
    return nullptr;
}

}  // namespace

void process_capability_menu(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    for (;;) {
        console.menu_window = windows.win_open(2, 3, 14, 30, 7, 1, 1, 7, 1, "", 7, 1, "", 7, 1);
        TextWindow* menu = console.menu_window;
        windows.win_clear(menu);
        windows.win_printf(menu, 1, "  Process Capability MENU");
        windows.win_printf(menu, 1, "\n\n      R = Regret analyses");
        windows.win_printf(menu, 1, "\n\n      D = Display CC curves");
        windows.win_printf(menu, 1, "\n\n      C = CC Confidence limits");
        windows.win_printf(menu, 1, "\n\n      M = Monitor capability");
        windows.win_printf(menu, 1, "\n\n      X = eXit TOLVANEX");
        windows.win_printf(menu, 1, "\n\n  Choice --> ");

        const MenuChoice* choice = choice_for(windows.read_key());
        while (choice == nullptr) {
            windows.win_goto(12, 0);
            windows.win_printf(menu, 1, " Press R D C M or X --> ");
            choice = choice_for(windows.read_key());
        }
        windows.win_put_raw(menu, "%c", choice->letter);
        if (choice->run == nullptr) close_session(session);
        choice->run(session);
    }
}

}  // namespace tvx
