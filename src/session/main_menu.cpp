/*
 * Binds each key of the main menu to a function taking the session, runs the menu over that table,
 * and closes the session when the menu returns. Since close_session does not return, neither does
 * process_capability_menu, and it has to stay the last step of a run.
 */
#include "analysis/capability_screens.h"
#include "console/answers/menu_reader.h"
#include "session/session_flow.h"

namespace tvx {
namespace {

using MainMenuChoice = MenuChoice<void (*)(Session&)>;

void run_regret_analyses(Session& session) {
    regret_analysis_menu(session);
}

// The keys here, the lines of kLayout and its retry prompt each spell out the choices, so a new
// one must be added to all three.
constexpr MainMenuChoice kChoices[] = {
    {scan::kR, 'R', run_regret_analyses},
    {scan::kD, 'D', process_capability_plots},
    {scan::kC, 'C', cc_confidence_limits},
    {scan::kM, 'M', capability_monitoring},
    {scan::kX, 'X', nullptr},
};

const MenuLayout kLayout = {
    {2, 3, 14, 30},
    kWhiteOnBlue,
    {"  Process Capability MENU", "\n\n      R = Regret analyses",
     "\n\n      D = Display CC curves", "\n\n      C = CC Confidence limits",
     "\n\n      M = Monitor capability", "\n\n      X = eXit TOLVANEX", "\n\n  Choice --> "},
    12,
    " Press R D C M or X --> ",
};

}  // namespace

void process_capability_menu(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    run_menu(windows, console.menu_window, kLayout, std::span<const MainMenuChoice>(kChoices),
             session);
    close_session(session);
}

}  // namespace tvx
