// Stand-ins for the composite and gamma fits until those analyses are built:
// each opens its own window and refuses as the real one will; with its
// prerequisite met it says that it is not in this version. This file goes
// when they arrive.
#include "analysis/analysis_refusal.h"
#include "analysis/composite_poisson_fit.h"
#include "analysis/gamma_qq_fit.h"
#include "regret/regret_catalogue.h"

namespace tvx {
namespace {

TextWindow* open_fit_window(Session& session, const char* title) {
    WindowLayer& windows = session.console.windows;
    windows.hide_cursor();
    session.console.work_window =
        windows.win_open(0, 0, 23, 78, 0, 2, 1, 0, 2, title, 0, 2, "", 0, 2);
    return session.console.work_window;
}

void not_in_this_version(Session& session, TextWindow* window, const char* analysis) {
    WindowLayer& windows = session.console.windows;
    windows.win_printf(window, 1, "\n\t%s", analysis);
    windows.win_printf(window, 1, "\n\tis not available in this version of TolVanex...");
    windows.win_printf(window, 1, "\n\n\tPress a Key to Continue...");
    windows.read_key();
    windows.win_clear(window);
}

}  // namespace

void composite_poisson_fit(Session& session) {
    TextWindow* window = open_fit_window(session, " Composite Poisson Lack-of-Fit ");
    if (session.regret.index_fit_done == 0) {
        refuse_in_window(session.console.windows, window,
                         {"\n\tYou must test Poisson Lack-of-Fit to individual",
                          "\n\tRegrets before testing Composite Lack-of-Fit..."});
        return;
    }
    not_in_this_version(session, window, "Composite Poisson Lack-of-Fit");
}

void gamma_qq_fit(Session& session) {
    TextWindow* window = open_fit_window(session, " Gamma Q-Q Probability Plots ");
    if (session.regret.regret_status < 2 ||
        session.regret.function.type == regret_code(RegretType::NONE)) {
        refuse_in_window(session.console.windows, window,
                         {"\n\tYou must Specify a non-Zero Regret Function",
                          "\n\tand perform Regret INDEX Calculations",
                          "\n\tbefore testing Gamma Lack-of-Fit..."});
        return;
    }
    not_in_this_version(session, window, "Gamma Q-Q Probability Plots");
}

}  // namespace tvx
