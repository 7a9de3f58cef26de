#include "analysis/automatic_regret_calcs.h"
#include "analysis/capability_screens.h"
#include "analysis/composite_poisson_fit.h"
#include "analysis/gamma_qq_fit.h"
#include "analysis/regret_index_fit.h"
#include "console/answers/menu_reader.h"
#include "regret/regret_diagram.h"
#include "regret/regret_function_menu.h"

namespace tvx {
namespace {

void specify_regret_function(Session& session) {
    regret_function_menu(session);
    show_regret_diagram(session, session.regret.function.type, true);
}

// null: back to the Process Capability MENU
using RegretMenuChoice = MenuChoice<void (*)(Session&)>;

constexpr RegretMenuChoice kChoices[] = {
    {scan::kS, 'S', specify_regret_function}, {scan::kI, 'I', regret_index_fit},
    {scan::kC, 'C', composite_poisson_fit},   {scan::kQ, 'Q', gamma_qq_fit},
    {scan::kA, 'A', automatic_regret_calcs},  {scan::kR, 'R', nullptr},
};

const MenuLayout kLayout = {
    {6, 20, 16, 32},
    kRedOnWhite,
    {"     REGRET Analysis MENU", "\n\n S = Specify Regret Function",
     "\n\n I = Regret INDEX Poisson Fit", "\n\n C = Composite Poisson Fit",
     "\n\n Q = Gamma Q-Q Probability Plot", "\n\n A = Automatic Regret Calcs",
     "\n\n R = Return to Main Menu", "\n\n Choice --> "},
    14,
    " Press S I L C A or R --> ",
};

}  // namespace

void regret_analysis_menu(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    // Once per visit: an automatic run may switch to the regret calcs file.
    console.input.file = nullptr;
    // The menu of the last round, or of the last visit, lies under whatever
    // its action left; the fresh one takes its place, so the stack does not grow.
    run_menu(windows, console.regret_menu_window, kLayout,
             std::span<const RegretMenuChoice>(kChoices), session);
}

}  // namespace tvx
