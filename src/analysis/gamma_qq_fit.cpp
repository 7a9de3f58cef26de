// The screen sorts the regrets (carrying the index along), asks how many of
// the smallest order statistics to regress on their gamma quantiles, runs
// the iteration, shows the Q-Q plot and the listing, and puts the regrets
// back in entry order with the fitted EE for every observation.
#include "analysis/gamma_qq_fit.h"

#include <algorithm>
#include <span>

#include "analysis/analysis_refusal.h"
#include "analysis/gamma_qq_iteration.h"
#include "analysis/plot_aside.h"
#include "analysis/regret_rescaling.h"
#include "console/answers/answer_scan.h"
#include "console/answers/line_input.h"
#include "console/answers/type_ahead.h"
#include "console/files/output_records.h"
#include "model/array_index.h"
#include "plots/fit_plots.h"
#include "plots/plot_frame.h"
#include "regret/regret_evaluation.h"
#include "stats/sort_pairs.h"

namespace tvx {
namespace {

constexpr int kOrderAnswerLength = 5;

// The answer to the order-statistics question, held within lower..n; Enter
// alone takes all n.
int ask_order_count(Console& console, TextWindow* window, int n) {
    WindowLayer& windows = console.windows;
    int lower = std::max(1, n / 4);
    int m = n;
    windows.win_printf(window,
                       "\n\n\tHow many of the smallest Regret Order Statistics should used");
    windows.win_printf(window, "\n\tto estimate Gamma Parameters ? [%d to %d] : ", lower, n);
    answer_with_default(console, window, AnswerFrom::kKeyboard, EditKind::kInteger, nullptr,
                        kOrderAnswerLength, m);
    return std::clamp(m, lower, n);
}

// The objectives that the fit starts from must give it a gamma shape: an
// index fit refused after a typed ER or VR of 0 or less leaves that value.
bool objectives_usable(const RegretFit& fit) {
    return usable_expectancy(fit.objective_er) && usable_expectancy(fit.objective_vr) &&
           usable_expectancy(equivalent_expectancy(fit.objective_er, fit.objective_vr));
}

void record_iteration(const FileStream& output, const GammaIteration& iteration) {
    write_record(output, kGammaIterationRecord(iteration.number));
    write_record(output, kGammaSlopeRecord(iteration.slope));
    write_record(output, kGammaExpectancyRecord(iteration.ee));
    write_record(output, kGammaCorrelationRecord(iteration.r2));
}

void list_order_statistics(Session& session, TextWindow* window, int n) {
    WindowLayer& windows = session.console.windows;
    const FileStream& output = session.console.files.output_stream;
    const RegretFit& fit = session.fit;
    windows.win_printf(window, "\n\tOrder,  Observed  and Gamma Quantile...");
    for (int k = 0; k < n; ++k)
        windows.win_printf(window, "\n\t%5d %9.5lf %9.5lf", k + 1,
                           fit.gamma_ordered_index()[index_cast(k)],
                           fit.gamma_quantile()[index_cast(k)]);
    if (!output) return;
    write_record(output, kGammaListingRecord());
    for (int k = 0; k < n; ++k)
        write_record(output, kGammaRowRecord(k + 1, fit.gamma_ordered_index()[index_cast(k)],
                                             fit.gamma_quantile()[index_cast(k)]));
    write_record(output, kListingEndRecord());
}

// Every later analysis reads the observations in entry order, at the fitted
// EE: noncf and exptc are given back.
void restore_entry_order(Session& session, int n) {
    RegretFit& fit = session.fit;
    fill_regrets(session.regret.function, session.history, fit.regret);
    for (int k = 0; k < n; ++k) {
        fit.exptc[index_cast(k)] = fit.equiv_expectancy;
        fit.noncf[index_cast(k)] = fit.regret[index_cast(k)] * fit.index_scale;
    }
}

}  // namespace

void gamma_qq_fit(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    RegretFit& fit = session.fit;
    const FileStream& output = console.files.output_stream;

    TextWindow* window =
        open_analysis_window(session, console.work_window, " Gamma Q-Q Probability Plots ");
    if (!session.regret.fitted_function()) {
        refuse_in_window(windows, window,
                         {"\n\tYou must Specify a non-Zero Regret Function",
                          "\n\tand perform Regret INDEX Calculations",
                          "\n\tbefore testing Gamma Lack-of-Fit..."});
        return;
    }
    int n = session.history.count();
    if (n == 0) {
        refuse_in_window(
            windows, window,
            {"\n\tThere are no Historical Observations", "\n\tto fit a Gamma Distribution to..."});
        return;
    }
    if (!objectives_usable(fit)) {
        refuse_in_window(windows, window,
                         {"\n\tERROR: Objective Expected Regret and Variance must be",
                          "\n\tStrictly Positive: repeat the Regret INDEX Calculations..."});
        return;
    }

    windows.win_printf(window, "\n\n\tGamma Lack-of-Fit...");
    windows.win_printf(window, "\n\n\tInitial Equivalent Expectancy = %8.4lf\n",
                       fit.equiv_expectancy);
    windows.win_printf(window, "\n\n\tSorting Observed Regret Values...");
    // the index values follow the regrets they belong to into ascending order
    sort_pairs(std::span<double>(fit.regret.data(), index_cast(n)),
               std::span<double>(fit.gamma_ordered_index().data(), index_cast(n)));

    int m = ask_order_count(console, window, n);
    windows.win_printf(window, "\n\n\tNumber of smallest Regret Order Statistics = %d.", m);
    write_record(output, kGammaFitRecord());
    write_record(output, kGammaOrderCountRecord(m));

    windows.win_printf(window, "\n\n\tPress a KEY to halt iterative fitting...");
    discard_pending_keys(session.machine);
    GammaFitResult result = fit_gamma_qq(
        fit, n, m,
        [&output](const GammaIteration& iteration) { record_iteration(output, iteration); },
        [&session] { return session.machine.key_available(); });
    discard_pending_keys(session.machine);
    if (result.stop == GammaStop::kExpectancyUnusable)
        windows.win_printf(window, "\n\n\tThe next Equivalent Expectancy would not be positive...");
    windows.win_printf(window, "\n\n\tNumber of Iterations = %d", result.iterations);
    windows.win_printf(window, "\n\tFinal Slope = %7.4lf", result.final_slope);
    windows.win_printf(window, "\n\tFinal Equivalent Expectancy = %8.4lf", fit.equiv_expectancy);

    show_plot_after_key(session, window, {"\n\n\tPress a Key to View the Q-Q Probability Plot..."},
                        gamma_qq_plot);
    write_record(output, kGammaIterationsRecord(result.iterations));
    write_record(output, kGammaFinalSlopeRecord(result.final_slope));
    write_record(output, kGammaFinalExpectancyRecord(fit.equiv_expectancy));
    list_order_statistics(session, window, n);
    restore_entry_order(session, n);

    windows.win_printf(window, "\n\n\tEnd of Gamma Fitting Calculations...PRESS a KEY");
    windows.read_key();
}

}  // namespace tvx
