// The screen runs in three stages: the regrets and what they show, then
// either the direct counts of NONCEXPT or the rescaling iterations of the
// other kinds, then the closing steps shared by all kinds.
#include "analysis/regret_index_fit.h"

#include <span>

#include "analysis/analysis_refusal.h"
#include "analysis/ks_test_report.h"
#include "analysis/regret_fit_closing.h"
#include "analysis/regret_rescaling.h"
#include "console/answers/line_input.h"
#include "console/windows/window_layer.h"
#include "regret/regret_catalogue.h"
#include "regret/regret_evaluation.h"

namespace tvx {
namespace {

enum class IterationEnd { kAnother, kAccepted, kAbandoned };

// An automatic run replays only what the file holds for the first
// iteration; every later answer comes from the keyboard.
void keyboard_after_replay(Console& console) {
    if (console.input.is(console.files.regret_in)) console.input.file = nullptr;
}

void show_ks_test(Session& session, TextWindow* window, LackOfFitVerdict verdict) {
    const RegretFit& fit = session.fit;
    if (report_ks_test(session, window, fit.ks_statistic, {fit.ks_crit5, fit.ks_crit1}, verdict))
        return;
    session.console.windows.win_printf(window, "\n\tDistribution is not significantly");
    session.console.windows.win_printf(window, "\n\tdifferent from the fitted Poisson.");
    write_record(session.console.files.output_stream, kIndexFitNotSignificantRecord());
}

void write_objectives(const FileStream& output, const RegretFit& fit) {
    write_record(output, kExpectedRegretRecord(fit.objective_er, fit.observed_mean_regret));
    write_record(output, kRegretVarianceRecord(fit.objective_vr, fit.observed_var_regret));
    write_record(output,
                 kEquivalentExpectancyRecord(fit.equiv_expectancy, fit.observed_expectancy));
}

// One rescaling iteration: the objectives, the index and its test.
IterationEnd rescaling_iteration(Session& session, TextWindow* window, int number, int n,
                                 const ObservedRegret& observed) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    RegretFit& fit = session.fit;

    windows.win_printf(window, "\n\n\n\tRescaling Iteration Number %d", number);
    windows.win_printf(window, "\n\tObserved Average (Expected) Regret = %8.3lf", observed.mean);
    windows.win_printf(window, "\n\tObserved Variance of Regret = %8.4lf", observed.variance);
    windows.win_printf(window, "\n\tCorresponding Equivalent Expectancy = %8.4lf",
                       observed.expectancy);

    ask_number(console, window,
               "\n\n\tEnter Objective Expected Regret, ER [%8.3lf] : ", fit.objective_er);
    if (!(fit.objective_er > 0.0)) {
        refuse_in_window(windows, window,
                         {"\n\tERROR: Expected Regret must be Strictly Positive..."});
        return IterationEnd::kAbandoned;
    }
    if (number == 1) fit.objective_vr = first_offered_vr(fit.objective_er, observed);
    ask_number(console, window, "\n\n\tEnter Objective Variance, VR [%8.4lf] : ", fit.objective_vr);
    if (!(fit.objective_vr > 0.0)) {
        refuse_in_window(windows, window,
                         {"\n\tERROR: Variance of Regret must be Strictly Positive..."});
        return IterationEnd::kAbandoned;
    }
    keyboard_after_replay(console);

    // ER * ER can overflow or underflow; the index needs an EE to scale by.
    double ee = equivalent_expectancy(fit.objective_er, fit.objective_vr);
    if (!usable_expectancy(ee)) {
        refuse_in_window(windows, window,
                         {"\n\tERROR: Equivalent Expectancy ER*ER/VR is out of range:",
                          "\n\tchoose an ER and a VR of more moderate size..."});
        return IterationEnd::kAbandoned;
    }
    fit.equiv_expectancy = ee;
    windows.win_printf(window, "\n\n\tEquivalent Expectancy per Observation = %8.4lf\n", ee);

    rescale_regrets(fit, n);
    LackOfFitVerdict verdict = test_index_against_poisson(fit, n);
    show_ks_test(session, window, verdict);
    write_objectives(console.files.output_stream, fit);

    if (ask_yes_no(console, "\n\n\tWant to change ER and VR to reduce Lack-of-Fit? [Y|n] : "))
        return IterationEnd::kAnother;
    return IterationEnd::kAccepted;
}

// NONCEXPT: the counts are the index already.
void fit_direct_counts(Session& session, TextWindow* window, int n) {
    Console& console = session.console;
    RegretFit& fit = session.fit;
    take_direct_counts(fit, session.history, n);
    console.windows.win_printf(window, "\n\n\tAverage Equivalent Expectancy = %8.4lf\n",
                               fit.equiv_expectancy);
    // Nothing is read here, so an automatic run is over with the dialogue.
    keyboard_after_replay(console);
    // The plot and the listings then show these counts against their
    // Poisson. Counts that average 0 or less have none: the grid arrays
    // stay as they stand, and the capability curves refuse such data.
    if (usable_expectancy(fit.equiv_expectancy)) test_index_against_poisson(fit, n);
}

}  // namespace

void regret_index_fit(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    RegretFit& fit = session.fit;

    open_analysis_window(session, console.work_window, " Regret Calculations ");
    TextWindow* window = console.work_window;
    if (!session.regret.function_specified()) {
        refuse_in_window(windows, window,
                         {"\n\tYou must Specify a non-Zero Regret Function",
                          "\n\tbefore making Regret Calculations..."});
        return;
    }
    int n = fill_regrets(session.regret.function, session.history, fit.regret);
    // Every statistic below divides by the number of observations.
    if (n == 0) {
        refuse_in_window(windows, window,
                         {"\n\tThere are no Historical Observations",
                          "\n\tto make Regret Calculations with..."});
        return;
    }

    windows.win_printf(window, "\n\n\tRegret Calculations...");
    windows.win_printf(window, "\n\n\tNumber of Observations = %d", n);
    windows.win_printf(window, "\n\tRegret Type   = %d\n",
                       regret_code(session.regret.function.type));

    ObservedRegret observed =
        observe_regrets(std::span<const double>(fit.regret.data(), static_cast<std::size_t>(n)));
    fit.observed_mean_regret = observed.mean;
    fit.observed_var_regret = observed.variance;
    fit.observed_expectancy = observed.expectancy;
    // A NaN or an infinity among the values would run through every figure below.
    if (!observed.finite()) {
        refuse_in_window(windows, window,
                         {"\n\tERROR: the Regrets of these Observations are not all finite",
                          "\n\tnumbers, so their Mean and Variance cannot be used..."});
        return;
    }

    if (session.regret.function.type == RegretType::NONCEXPT) {
        fit_direct_counts(session, window, n);
    } else {
        for (int number = 1;; ++number) {
            IterationEnd end = rescaling_iteration(session, window, number, n, observed);
            if (end == IterationEnd::kAbandoned) return;
            if (end == IterationEnd::kAccepted) break;
        }
    }
    close_regret_index_fit(session, window);
}

}  // namespace tvx
