// The capability analyses as far as they go in this version: each opens its
// window and refuses as the finished screen will when no regret index fit
// has been done.
#include "analysis/capability_screens.h"

#include "analysis/analysis_refusal.h"

namespace tvx {
namespace {

// The common course of the three screens below, which differ only in their slot and their texts.
// The window is opened before the check because both the refusal and the closing message are
// written into it. No curve or limit is calculated here on either path.
void run_capability_screen(Session& session, TextWindow*& slot, const char* title,
                           std::initializer_list<const char*> refusal, const char* analysis) {
    WindowLayer& windows = session.console.windows;
    TextWindow* window = open_analysis_window(session, slot, title);
    if (!session.regret.index_fit_exists()) {
        refuse_in_window(windows, window, refusal);
        return;
    }
    // Reached only when an index fit exists.
    say_not_in_this_version(windows, window, analysis);
}

}  // namespace

// The title and analysis name differ by the blanks around the title. The refusal lines each start
// with their own line feed and tab, so they are written one after another without separators.
void process_capability_plots(Session& session) {
    run_capability_screen(
        session, session.console.main_window, " Process Capability Plots ",
        {"\n\tYou must Specify a Regret Function", "\n\tand perform Regret INDEX Calculations",
         "\n\tbefore invoking the Process Capability", "\n\tPlotting option...."},
        "Process Capability Plots");
}

void cc_confidence_limits(Session& session) {
    run_capability_screen(
        session, session.console.main_window, " CC Confidence Limits ",
        {"\n\tYou must Specify a Regret Function", "\n\tand perform Regret INDEX Calculations",
         "\n\tbefore invoking the Cumulative Capability", "\n\tConfidence option...."},
        "CC Confidence Limits");
}

// This screen opens in work_window, while the two above use main_window.
void capability_monitoring(Session& session) {
    run_capability_screen(
        session, session.console.work_window, " Capability Monitoring ",
        {"\n\tYou must Specify a Regret Function", "\n\tand perform Regret INDEX Calculations",
         "\n\tbefore invoking the Capability Monitoring", "\n\toption...."},
        "Capability Monitoring");
}

}  // namespace tvx
