/*
 * Finishes an index fit in a fixed order: plot, screen listing, file records, and only then the
 * marks in the session that the fit is done.
 */
#include "analysis/regret_fit_closing.h"

#include "analysis/ks_test_report.h"
#include "analysis/plot_aside.h"
#include "console/windows/window_layer.h"
#include "plots/fit_plots.h"

namespace tvx {

void close_regret_index_fit(Session& session, TextWindow* window) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    show_plot_aside(session, window, regret_index_pp_plot);
    const RegretFit& fit = session.fit;
    show_grid_listing(windows, window, "Index,  CumFreq, and Poisson Fit...", fit.CumFreq,
                      fit.PoissonFit);
    write_record(console.files.output_stream, kPoissonLackOfFitRecord());
    write_grid_listing(console.files.output_stream, kPoissonListingRecord, fit.ObsFreq, fit.CumFreq,
                       fit.PoissonFit);
    windows.win_printf(window, "\n\n\tEnd of Regret and Equivalent Nonconformance Calculations...");
    // composite_poisson_fit refuses to start until this flag is true.
    session.regret.index_fit_done = true;
    session.regret.progress = RegretProgress::kFitted;
    // While answers are still being replayed from regret_in there is no wait for a key, so the
    // replay does not stop here.
    if (!console.input.is(console.files.regret_in)) windows.read_key();
}

}  // namespace tvx
