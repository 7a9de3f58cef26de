// Capability monitoring: the dialogue that prepares the monitoring plot (the
// historical form, keyboard or batch input with the new-data file, the
// pauses, the regret diagram, the stair-steps), the plot, and the listings
// of the new data after it.
#include "analysis/analysis_refusal.h"
#include "analysis/capability_entry.h"
#include "analysis/capability_screens.h"
#include "analysis/monitoring_records.h"
#include "analysis/new_data_file.h"
#include "analysis/plot_aside.h"
#include "console/answers/line_input.h"
#include "pc/pc_keys.h"
#include "plots/monitoring_plot.h"
#include "regret/regret_diagram.h"
#include "stats/poisson_cumulative.h"

namespace tvx {
namespace {

// One of two keys, told by scan code; any other key writes the retry text
// at the start of row retry_row and waits again. True for the first key.
bool first_of_two_keys(WindowLayer& windows, TextWindow* window, std::uint8_t first,
                       std::uint8_t second, int retry_row, const char* retry) {
    // Keys are compared by scan code, so a letter counts the same with or without Shift. There is
    // no way out but the two keys: Esc, like any other key, brings the retry text. The cursor goes
    // back to a fixed row each time, so repeated wrong keys write over one line instead of moving
    // down the window.
    for (;;) {
        std::uint8_t scan = scan_code(windows.read_key());
        if (scan == first) return true;
        if (scan == second) return false;
        windows.win_goto(retry_row, 0);
        windows.win_printf(window, "%s", retry);
    }
}

// The first scan code passed stands for raw and the second for smoothed, so their order must match
// the two results. The retry row 4 is counted from the top of the window and not from the cursor:
// a line added before this question calls for another row here.
HistoryForm ask_history_form(WindowLayer& windows, TextWindow* window) {
    windows.win_printf(window, "\n\n\tDisplay Historical Capability in R = Raw     ...or");
    windows.win_printf(window, "\n\t                                 S = Smoothed Form ?");
    windows.win_printf(window, "\n\n\tPress the   R   or   S   key now --> ");
    return first_of_two_keys(windows, window, scan::kR, scan::kS, 4,
                             "\tPress either R  or  S  ...Try Again --> ")
               ? HistoryForm::kRaw
               : HistoryForm::kSmoothed;
}

NewDataInput ask_new_data_input(WindowLayer& windows, TextWindow* window) {
    windows.win_printf(window, "\n\n\tWill NEW Process Data be Input via K = Keyboard ? ...or");
    windows.win_printf(window, "\n\t                                   B = Batch File ?");
    windows.win_printf(window, "\n\n\tPress the   K   or   B   key now --> ");
    // This question writes five line feeds, as the one before it did, so its retry row is 4 + 5 =
    // 9.
    NewDataInput input = first_of_two_keys(windows, window, scan::kK, scan::kB, 9,
                                           "\tPress either K  or  B  ...Try Again --> ")
                             ? NewDataInput::kKeyboard
                             : NewDataInput::kBatch;
    // The text confirms the key pressed, before the new-data file is opened. The input finally
    // used is what open_new_data_file returns.
    windows.win_printf(window, input == NewDataInput::kBatch
                                   ? "\n\n\tBatch Input of New Data Selected..."
                                   : "\n\n\tKeyboard Input of New Data Selected...");
    return input;
}

// A one-letter question whose default is yes: false only for n or N.
bool ask_unless_no(Console& console, TextWindow* window, const char* question) {
    // The question goes through "%s", so a percent sign in it is printed as it stands.
    console.windows.win_printf(window, "%s", question);
    return read_yes_no(console, window, true);
}

}  // namespace

void capability_monitoring(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    RegretFit& fit = session.fit;
    TextWindow* window = enter_capability_analysis(
        session, console.work_window, " Capability Monitoring ",
        {"\n\tbefore invoking the Capability Monitoring", "\n\toption...."});
    if (window == nullptr) return;
    // The notice waits for a key and then clears the window, so that the questions after it start
    // from an empty window and their fixed retry rows still fit.
    if (session.history.moving_option > 0) {
        windows.win_printf(window, "\n\n\tAlthough you have chosen to form Moving Statistics,");
        windows.win_printf(window, "\n\tall Capability Monitoring inputs are still expressed");
        windows.win_printf(window, "\n\tin terms of the original variables...\n\n");
        windows.read_key();
        windows.win_clear(window);
    }
    // The composite test writes its own Poisson curve into this fit, so both cumulative curves are
    // built again here from ObsFreq and the equivalent expectancy in force.
    build_cumulative_arrays(fit.ObsFreq, fit.equiv_expectancy, fit.CumFreq, fit.PoissonFit);

    HistoryForm form = ask_history_form(windows, window);
    // The question is asked first, as the inner call, and open_new_data_file has the last word:
    // the code below goes by the input it returns, not by the key pressed.
    NewDataInput input = open_new_data_file(session, window, ask_new_data_input(windows, window));
    MonitoringData& data = session.monitoring;
    // The pause is set to true first because the session keeps this field between runs. Only batch
    // input can switch it off, so a "no" from an earlier batch run does not carry over to keyboard
    // input.
    data.monitor_pause = true;
    if (input == NewDataInput::kBatch)
        data.monitor_pause =
            ask_unless_no(console, window, "\n\n\tPause at each New Data Value [Y|n] : ");

    show_regret_diagram(session, session.regret.function.type, false);
    // The window is read again from its slot after the diagram, since the pointer taken at the
    // start need not be the one the slot holds now.
    window = console.work_window;
    session.plot_state.cc_stair_steps = ask_unless_no(
        console, window, "\n\n\tShow Cumulative Distributions as Stair-Steps ? [Y|n] :");
    // Both new-data arrays start from zero on each run, so nothing entered in an earlier run of
    // the session reaches this plot.
    data.NewFreq.fill(0.0);
    data.NewCumf.fill(0.0);
    show_plot_after_key(session, window,
                        {"\n\n\tBetween data-entry prompts, press F1 or Space Bar for HELP.",
                         "\n\tPress the V key to interactively View numerical Values.",
                         "\n\n\tPress a Key to View the Historical CC Curve in WHITE",
                         "\n\t           and Start Capability Monitoring in MAGENTA..."},
                        [form](Session& s) { monitoring_plot(s, form); });

    // The listings come after the plot because the new values are entered while it is shown.
    list_new_data_on_screen(session, window);
    write_monitoring_records(session);
    windows.win_printf(window, "\n\tCapability Monitoring is Complete...");
    windows.win_printf(window, "\n\tPress a Key to Continue...");
    windows.read_key();
}

}  // namespace tvx
