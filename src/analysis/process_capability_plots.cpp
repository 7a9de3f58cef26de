// The Process Capability Plots screen (D): the CC curve and its fitted
// Poisson rebuilt from the regret index frequencies, the two drawing
// questions, the plot, and the listing of every observation's index.

#include <vector>

#include "analysis/capability_entry.h"
#include "analysis/capability_screens.h"
#include "analysis/plot_aside.h"
#include "console/answers/line_input.h"
#include "console/files/output_records.h"
#include "model/array_index.h"
#include "plots/cc_plot.h"
#include "stats/poisson_cumulative.h"

namespace tvx {
namespace {

// Leaves both answers in session.plot_state. It has to run before the plot, because cc_plot is
// handed the session and nothing else.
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
    // The flag is assigned whichever way the answer goes, so a gamma choice from an earlier visit
    // does not linger.
    flags.cc_gamma_fit = fitted[0] == 'g' || fitted[0] == 'G';
}

// One observation as the screen and the output file both list it.
struct ObservationRow {
    double exptc, noncf;
    double var1, var2;  // as stored, in single precision
    double index;       // nonconformances per unit of expectancy, 0 without one
};

// Gathers the first n observations into rows, matching fit and history by position j; both must
// hold at least n entries. The two listings then print the same figures without working out the
// index twice.
std::vector<ObservationRow> observation_rows(const RegretFit& fit, const ProcessHistory& history,
                                             int n) {
    std::vector<ObservationRow> rows;
    for (int j = 0; j < n; ++j) {
        double exptc = fit.exptc[index_cast(j)], noncf = fit.noncf[index_cast(j)];
        // The index is noncf per unit of exptc: 3 over 2 gives 1.5. An exptc of 0 or less gives
        // 0.0 instead of a division.
        rows.push_back({exptc, noncf, history.var1[index_cast(j)], history.var2[index_cast(j)],
                        exptc > 0.0 ? noncf / exptc : 0.0});
    }
    return rows;
}

// The rows follow only when ask_for_listing returns true; the heading is passed to it along with
// the question.
void list_on_screen(Session& session, TextWindow* window, const std::vector<ObservationRow>& rows) {
    WindowLayer& windows = session.console.windows;
    if (!ask_for_listing(session, window, "\n\n\tView Listing of Results Now? [N|y] : ",
                         "\t exptc  noncf  var1   var2   index\n"))
        return;
    for (const ObservationRow& row : rows) {
        windows.win_printf(window, "\n\t");
        windows.win_printf(window, "%6.2f %6.2f ", row.exptc, row.noncf);
        windows.win_printf(window, "%6.2f %6.2f %6.2f", row.var1, row.var2, row.index);
    }
    windows.win_printf(window, "\n\t");
}

// Does nothing when no output file is open. Otherwise the records go out in a fixed order: the
// capability heading, the column heading, one record for each row and the end mark.
void list_in_file(const Session& session, const std::vector<ObservationRow>& rows) {
    const FileStream& output = session.console.files.output_stream;
    if (!output) return;
    write_record(output, kCapabilityRecord());
    write_record(output, kObservationListingRecord());
    for (const ObservationRow& row : rows)
        write_record(output,
                     kCapabilityRowRecord(row.exptc, row.noncf, row.var1, row.var2, row.index));
    write_record(output, kListingEndRecord());
}

}  // namespace

void process_capability_plots(Session& session) {
    WindowLayer& windows = session.console.windows;
    TextWindow* window = enter_capability_analysis(
        session, session.console.main_window, " Process Capability Plots ",
        {"\n\tbefore invoking the Process Capability", "\n\tPlotting option...."});
    // A null window ends the visit here, before this function has touched the cumulative arrays or
    // the plot flags.
    if (window == nullptr) return;

    RegretFit& fit = session.fit;
    // Rebuilt on each visit from ObsFreq and equiv_expectancy, and ahead of the plot, so that the
    // curves do not depend on what CumFreq and PoissonFit held before.
    build_cumulative_arrays(fit.ObsFreq, fit.equiv_expectancy, fit.CumFreq, fit.PoissonFit);
    // This count is the one shown to the user and also the number of rows listed below.
    int n = session.history.count();
    windows.win_printf(window, "\n\tNumber of Observations = %d\n", n);
    ask_how_to_draw(session, window);
    show_plot_after_key(session, window,
                        {"\n\n\tOn the graphics screen, press F1 or Space Bar for HELP.",
                         "\n\tPress the V key to interactively View numerical Values.",
                         "\n\n\tPress a Key to View the Empirical CC Curve in WHITE",
                         "\n\t       and the Fitted Poisson or Gamma CDF in MAGENTA..."},
                        cc_plot);
    const std::vector<ObservationRow> rows = observation_rows(fit, session.history, n);
    list_on_screen(session, window, rows);
    // Outside the screen question on purpose: a no there returns from list_on_screen alone, and
    // the file still gets its rows.
    list_in_file(session, rows);
    end_capability_analysis(windows, window, "\n\tCapability Calculations are Complete...");
}

}  // namespace tvx
