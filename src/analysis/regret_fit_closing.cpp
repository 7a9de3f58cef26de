#include "analysis/regret_fit_closing.h"

#include "analysis/lack_of_fit.h"
#include "console/window_layer.h"
#include "plots/fit_plots.h"

namespace tvx {
namespace {

std::size_t at(int j) {
    return static_cast<std::size_t>(j);
}

// The plot takes the whole screen, so the window steps aside meanwhile.
void show_plot(Session& session, TextWindow* window) {
    WindowLayer& windows = session.console.windows;
    windows.win_toggle(window);
    regret_index_pp_plot(session);
    windows.win_toggle(window);
}

void list_on_screen(WindowLayer& windows, TextWindow* window, const RegretFit& fit) {
    windows.win_printf(window, 1, "\n\n\tIndex,  CumFreq, and Poisson Fit...");
    GridListing listing = screen_listing_rows(fit.CumFreq, fit.PoissonFit);
    for (int row = 0; row < listing.count; ++row) {
        int j = listing.rows[at(row)];
        windows.win_printf(window, 1, "\n\t%5.2lf %9.5lf %9.5lf", grid_value(j), fit.CumFreq[at(j)],
                           fit.PoissonFit[at(j)]);
    }
    windows.win_printf(window, 1, "\n\tIndex,  CumFreq, and Poisson Fit...");
}

void list_in_file(const FileStream& output, const RegretFit& fit) {
    if (!output) return;
    file_printf(output, "\nLack-of-Fit to a Poisson...");
    file_printf(output, "\nIndex,  ObsFreq,  CumFreq, and Poisson Fit...");
    GridListing listing = file_listing_rows(fit.CumFreq, fit.PoissonFit);
    for (int row = 0; row < listing.count; ++row) {
        int j = listing.rows[at(row)];
        file_printf(output, "\n%5.2lf %9.5lf %9.5lf %9.5lf", grid_value(j), fit.ObsFreq[at(j)],
                    fit.CumFreq[at(j)], fit.PoissonFit[at(j)]);
    }
    file_printf(output, "\n");
}

}  // namespace

void close_regret_index_fit(Session& session, TextWindow* window) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    show_plot(session, window);
    list_on_screen(windows, window, session.fit);
    list_in_file(console.files.output_stream, session.fit);
    windows.win_printf(window, 1,
                       "\n\n\tEnd of Regret and Equivalent Nonconformance Calculations...");
    session.regret.index_fit_done = true;
    session.regret.progress = RegretProgress::fitted;
    if (!console.input.is(console.files.regret_in)) windows.read_key();
}

}  // namespace tvx
