#include "analysis/capability_screens.h"

#include "analysis/capability_prerequisite.h"

namespace tvx {

void process_capability_plots(Session& session) {
    TextWindow* window =
        open_capability_window(session, session.console.main_window, " Process Capability Plots ");
    if (refuse_without_index_fit(session, window,
                                 {"\n\tYou must Specify a Regret Function",
                                  "\n\tand perform Regret INDEX Calculations",
                                  "\n\tbefore invoking the Process Capability",
                                  "\n\tPlotting option...."}))
        return;
}

void cc_confidence_limits(Session& session) {
    TextWindow* window =
        open_capability_window(session, session.console.main_window, " CC Confidence Limits ");
    if (refuse_without_index_fit(session, window,
                                 {"\n\tYou must Specify a Regret Function",
                                  "\n\tand perform Regret INDEX Calculations",
                                  "\n\tbefore invoking the Cumulative Capability",
                                  "\n\tConfidence option...."}))
        return;
}

void capability_monitoring(Session& session) {
    TextWindow* window =
        open_capability_window(session, session.console.work_window, " Capability Monitoring ");
    if (refuse_without_index_fit(session, window,
                                 {"\n\tYou must Specify a Regret Function",
                                  "\n\tand perform Regret INDEX Calculations",
                                  "\n\tbefore invoking the Capability Monitoring",
                                  "\n\toption...."}))
        return;
}

}  // namespace tvx
