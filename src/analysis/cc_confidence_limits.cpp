// The CC Confidence Limits screen (C): the CC curve rebuilt from the regret
// index frequencies with its 95% half-widths, the plot, and the listing of
// the limits at every grid point where the curve rises.

#include "analysis/analysis_refusal.h"
#include "analysis/capability_screens.h"
#include "console/answers/line_input.h"
#include "model/array_index.h"
#include "plots/cc_limits_plot.h"
#include "stats/cc_half_widths.h"
#include "stats/lack_of_fit_grid.h"

namespace tvx {
namespace {

// The plot takes the whole screen, so the window steps aside meanwhile.
void show_plot(Session& session, TextWindow* window) {
    WindowLayer& windows = session.console.windows;
    windows.win_printf(window, 1, "\n\n\tOn the graphics screen, press F1 or Space Bar for HELP.");
    windows.win_printf(window, 1, "\n\tPress the V key to interactively View numerical Values.");
    windows.win_printf(window, 1,
                       "\n\n\tPress a Key to View the CC curve and Confidence Limits...");
    windows.read_key();
    windows.win_toggle(window);
    cc_limits_plot(session);
    windows.hide_cursor();
    windows.win_toggle(window);
}

// The grid points listed: the first, and every one where the curve rises.
bool listed(const RegretFit& fit, int i) {
    return i == 0 || fit.CumFreq[at(i - 1)] < fit.CumFreq[at(i)];
}

// The index as the listing prints it, rounded to single precision first.
float listed_index(int i) {
    return static_cast<float>(grid_value(i));
}

void list_on_screen(Session& session, TextWindow* window) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, 1, "\n\n\tView Listing of Limits Now? [N|y] : ");
    bool wanted = read_yes_no(console, window, false);
    windows.win_printf(window, 1, "\n\n\tThe Outputs are...\n");
    windows.win_printf(window, 1, "\t index  cumfreq  low95   upr95\n");
    if (!wanted) return;
    const RegretFit& fit = session.fit;
    for (int i = 0; i < kGridPoints; ++i) {
        if (!listed(fit, i)) continue;
        double cum = fit.CumFreq[at(i)];
        CcLimitValues limits = cc_limit_values(cum, fit.cc_half_width()[at(i)]);
        windows.win_printf(window, 1, "\n\t");
        windows.win_printf(window, 1, "%6.2f %7.3lf ", listed_index(i), cum);
        windows.win_printf(window, 1, "%7.3lf %7.3lf", limits.lower, limits.upper);
    }
    windows.win_printf(window, 1, "\n\t");
}

void list_in_file(const Session& session) {
    const FileStream& output = session.console.files.output_stream;
    if (!output) return;
    const RegretFit& fit = session.fit;
    file_printf(output, "\nCC Confidence Calculations...");
    file_printf(output, "\n index  cumfreq  low95   upr95\n");
    for (int i = 0; i < kGridPoints; ++i) {
        if (!listed(fit, i)) continue;
        double cum = fit.CumFreq[at(i)];
        CcLimitValues limits = cc_limit_values(cum, fit.cc_half_width()[at(i)]);
        file_printf(output, "%6.2f %7.3lf %7.3lf %7.3lf\n", listed_index(i), cum, limits.lower,
                    limits.upper);
    }
    file_printf(output, "\n");
}

}  // namespace

void cc_confidence_limits(Session& session) {
    WindowLayer& windows = session.console.windows;
    TextWindow* window =
        open_analysis_window(session, session.console.main_window, " CC Confidence Limits ");
    if (!session.regret.index_fit_exists()) {
        refuse_in_window(
            windows, window,
            {"\n\tYou must Specify a Regret Function", "\n\tand perform Regret INDEX Calculations",
             "\n\tbefore invoking the Cumulative Capability", "\n\tConfidence option...."});
        return;
    }
    // the index, and so its curve, is measured in units of the expectancy
    if (!usable_expectancy_or_refuse(session, window)) return;

    int n = session.history.count();
    build_cc_half_widths(session.fit, n);
    windows.win_printf(window, 1, "\n\tNumber of Observations = %d\n", n);
    show_plot(session, window);
    list_on_screen(session, window);
    list_in_file(session);
    windows.hide_cursor();
    windows.win_printf(window, 1, "\n\tCC Confidence Calculations are Complete...");
    windows.win_printf(window, 1, "\n\tPress a Key to Continue...");
    windows.read_key();
}

}  // namespace tvx
