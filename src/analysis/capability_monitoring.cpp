// Not in this version yet: the screen opens its window and refuses as the
// finished screen will when no regret index fit has been done.
#include "analysis/analysis_refusal.h"
#include "analysis/capability_screens.h"

namespace tvx {

void capability_monitoring(Session& session) {
    WindowLayer& windows = session.console.windows;
    TextWindow* window =
        open_analysis_window(session, session.console.work_window, " Capability Monitoring ");
    if (!session.regret.index_fit_exists()) {
        refuse_in_window(
            windows, window,
            {"\n\tYou must Specify a Regret Function", "\n\tand perform Regret INDEX Calculations",
             "\n\tbefore invoking the Capability Monitoring", "\n\toption...."});
        return;
    }
    say_not_in_this_version(windows, window, "Capability Monitoring");
}

}  // namespace tvx
