// Stand-ins for the composite and gamma fits until those analyses are built:
// each opens its own window and refuses as the real one will; with its
// prerequisite met it says that it is not in this version. This file goes
// when they arrive.
#include "analysis/analysis_refusal.h"
#include "analysis/composite_poisson_fit.h"
#include "analysis/gamma_qq_fit.h"
#include "regret/regret_catalogue.h"

namespace tvx {

void composite_poisson_fit(Session& session) {
    TextWindow* window = open_analysis_window(session, session.console.work_window,
                                              " Composite Poisson Lack-of-Fit ");
    if (!session.regret.index_fit_done) {
        refuse_in_window(session.console.windows, window,
                         {"\n\tYou must test Poisson Lack-of-Fit to individual",
                          "\n\tRegrets before testing Composite Lack-of-Fit..."});
        return;
    }
    say_not_in_this_version(session.console.windows, window, "Composite Poisson Lack-of-Fit");
}

void gamma_qq_fit(Session& session) {
    TextWindow* window =
        open_analysis_window(session, session.console.work_window, " Gamma Q-Q Probability Plots ");
    if (!session.regret.fitted_function()) {
        refuse_in_window(session.console.windows, window,
                         {"\n\tYou must Specify a non-Zero Regret Function",
                          "\n\tand perform Regret INDEX Calculations",
                          "\n\tbefore testing Gamma Lack-of-Fit..."});
        return;
    }
    say_not_in_this_version(session.console.windows, window, "Gamma Q-Q Probability Plots");
}

}  // namespace tvx
