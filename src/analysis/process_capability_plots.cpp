// The Process Capability Plots screen (D): the CC curve and its fitted
// Poisson rebuilt from the regret index frequencies, the two drawing
// questions, the plot, and the listing of every observation's index.

#include "analysis/capability_entry.h"
#include "analysis/capability_screens.h"
#include "analysis/plot_aside.h"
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
    windows.win_printf(window, "\n\n\tShow CC Curve as Stair-Steps ? [Y|n] :");
    flags.cc_stair_steps = read_yes_no(console, window, true);
    windows.win_printf(window, "\n\n\tShow Poisson or Gamma Fitted CDF ? [P|g] :");
    // typed at the keyboard whatever the input source; Enter keeps the Poisson
    const char* fitted =
        edit_line(console, window, console.answer_buffer, EditKind::kFromSet, "pPgG", 1);
    flags.cc_gamma_fit = fitted[0] == 'g' || fitted[0] == 'G';
}

// An observation's regret index: its nonconformances per unit of expectancy.
double observation_index(const RegretFit& fit, int j) {
    return fit.exptc[index_cast(j)] > 0.0 ? fit.noncf[index_cast(j)] / fit.exptc[index_cast(j)]
                                          : 0.0;
}

void list_on_screen(Session& session, TextWindow* window, int n) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, "\n\n\tView Listing of Results Now? [N|y] : ");
    bool wanted = read_yes_no(console, window, false);
    windows.win_printf(window, "\n\n\tThe Outputs are...\n");
    windows.win_printf(window, "\t exptc  noncf  var1   var2   index\n");
    if (!wanted) return;
    const RegretFit& fit = session.fit;
    const ProcessHistory& history = session.history;
    for (int j = 0; j < n; ++j) {
        windows.win_printf(window, "\n\t");
        windows.win_printf(window, "%6.2f %6.2f ", fit.exptc[index_cast(j)],
                           fit.noncf[index_cast(j)]);
        windows.win_printf(window, "%6.2f %6.2f %6.2f", history.var1[index_cast(j)],
                           history.var2[index_cast(j)], observation_index(fit, j));
    }
    windows.win_printf(window, "\n\t");
}

void list_in_file(const Session& session, int n) {
    const FileStream& output = session.console.files.output_stream;
    if (!output) return;
    const RegretFit& fit = session.fit;
    const ProcessHistory& history = session.history;
    file_printf(output, "\nProcess Capability Calculations...");
    file_printf(output, "\n exptc  noncf  var1   var2   index\n");
    for (int j = 0; j < n; ++j)
        file_printf(output, "%6.2f %6.2f %6.2lf %6.2lf %6.2f\n", fit.exptc[index_cast(j)],
                    fit.noncf[index_cast(j)], static_cast<double>(history.var1[index_cast(j)]),
                    static_cast<double>(history.var2[index_cast(j)]), observation_index(fit, j));
    file_printf(output, "\n");
}

}  // namespace

void process_capability_plots(Session& session) {
    WindowLayer& windows = session.console.windows;
    TextWindow* window = enter_capability_analysis(
        session, session.console.main_window, " Process Capability Plots ",
        {"\n\tbefore invoking the Process Capability", "\n\tPlotting option...."});
    if (window == nullptr) return;

    RegretFit& fit = session.fit;
    build_cumulative_arrays(fit.ObsFreq, fit.equiv_expectancy, fit.CumFreq, fit.PoissonFit);
    int n = session.history.count();
    windows.win_printf(window, "\n\tNumber of Observations = %d\n", n);
    ask_how_to_draw(session, window);
    show_plot_after_key(session, window,
                        {"\n\n\tOn the graphics screen, press F1 or Space Bar for HELP.",
                         "\n\tPress the V key to interactively View numerical Values.",
                         "\n\n\tPress a Key to View the Empirical CC Curve in WHITE",
                         "\n\t       and the Fitted Poisson or Gamma CDF in MAGENTA..."},
                        cc_plot);
    list_on_screen(session, window, n);
    list_in_file(session, n);
    end_capability_analysis(windows, window, "\n\tCapability Calculations are Complete...");
}

}  // namespace tvx
