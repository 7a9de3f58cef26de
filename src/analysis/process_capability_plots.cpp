// The Process Capability Plots screen (D): the CC curve and its fitted
// Poisson rebuilt from the regret index frequencies, the two drawing
// questions, the plot, and the listing of every observation's index.

#include "analysis/analysis_refusal.h"
#include "analysis/capability_screens.h"
#include "console/answers/line_input.h"
#include "model/array_index.h"
#include "plots/cc_plot.h"
#include "stats/poisson_cumulative.h"

namespace tvx {
namespace {

void ask_how_to_draw(Session& session, TextWindow* window) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    PlotState& flags = session.plot_state;
    windows.win_printf(window, 1, "\n\n\tShow CC Curve as Stair-Steps ? [Y|n] :");
    flags.cc_stair_steps = read_yes_no(console, window, true);
    windows.win_printf(window, 1, "\n\n\tShow Poisson or Gamma Fitted CDF ? [P|g] :");
    // typed at the keyboard whatever the input source; Enter keeps the Poisson
    const char* fitted = edit_line(console, window, console.answer_buffer, kEditFromSet, "pPgG", 1);
    flags.cc_gamma_fit = fitted[0] == 'g' || fitted[0] == 'G';
}

// The plot takes the whole screen, so the window steps aside meanwhile.
void show_plot(Session& session, TextWindow* window) {
    WindowLayer& windows = session.console.windows;
    windows.win_printf(window, 1, "\n\n\tOn the graphics screen, press F1 or Space Bar for HELP.");
    windows.win_printf(window, 1, "\n\tPress the V key to interactively View numerical Values.");
    windows.win_printf(window, 1, "\n\n\tPress a Key to View the Empirical CC Curve in WHITE");
    windows.win_printf(window, 1, "\n\t       and the Fitted Poisson or Gamma CDF in MAGENTA...");
    windows.read_key();
    windows.win_toggle(window);
    cc_plot(session);
    windows.hide_cursor();
    windows.win_toggle(window);
}

// An observation's regret index: its nonconformances per unit of expectancy.
double observation_index(const RegretFit& fit, int j) {
    return fit.exptc[at(j)] > 0.0 ? fit.noncf[at(j)] / fit.exptc[at(j)] : 0.0;
}

void list_on_screen(Session& session, TextWindow* window, int n) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, 1, "\n\n\tView Listing of Results Now? [N|y] : ");
    bool wanted = read_yes_no(console, window, false);
    windows.win_printf(window, 1, "\n\n\tThe Outputs are...\n");
    windows.win_printf(window, 1, "\t exptc  noncf  var1   var2   index\n");
    if (!wanted) return;
    const RegretFit& fit = session.fit;
    const ProcessHistory& history = session.history;
    for (int j = 0; j < n; ++j) {
        windows.win_printf(window, 1, "\n\t");
        windows.win_printf(window, 1, "%6.2f %6.2f ", fit.exptc[at(j)], fit.noncf[at(j)]);
        windows.win_printf(window, 1, "%6.2f %6.2f %6.2f", history.var1[at(j)], history.var2[at(j)],
                           observation_index(fit, j));
    }
    windows.win_printf(window, 1, "\n\t");
}

void list_in_file(const Session& session, int n) {
    const FileStream& output = session.console.files.output_stream;
    if (!output) return;
    const RegretFit& fit = session.fit;
    const ProcessHistory& history = session.history;
    file_printf(output, "\nProcess Capability Calculations...");
    file_printf(output, "\n exptc  noncf  var1   var2   index\n");
    for (int j = 0; j < n; ++j)
        file_printf(output, "%6.2f %6.2f %6.2lf %6.2lf %6.2f\n", fit.exptc[at(j)], fit.noncf[at(j)],
                    static_cast<double>(history.var1[at(j)]),
                    static_cast<double>(history.var2[at(j)]), observation_index(fit, j));
    file_printf(output, "\n");
}

}  // namespace

void process_capability_plots(Session& session) {
    WindowLayer& windows = session.console.windows;
    TextWindow* window =
        open_analysis_window(session, session.console.main_window, " Process Capability Plots ");
    if (!session.regret.index_fit_exists()) {
        refuse_in_window(
            windows, window,
            {"\n\tYou must Specify a Regret Function", "\n\tand perform Regret INDEX Calculations",
             "\n\tbefore invoking the Process Capability", "\n\tPlotting option...."});
        return;
    }
    if (!usable_expectancy_or_refuse(session, window)) return;

    RegretFit& fit = session.fit;
    build_cumulative_arrays(fit.ObsFreq, fit.equiv_expectancy, fit.CumFreq, fit.PoissonFit);
    int n = session.history.count();
    windows.win_printf(window, 1, "\n\tNumber of Observations = %d\n", n);
    ask_how_to_draw(session, window);
    show_plot(session, window);
    list_on_screen(session, window, n);
    list_in_file(session, n);
    windows.hide_cursor();
    windows.win_printf(window, 1, "\n\tCapability Calculations are Complete...");
    windows.win_printf(window, 1, "\n\tPress a Key to Continue...");
    windows.read_key();
}

}  // namespace tvx
