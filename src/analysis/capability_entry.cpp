/*
 * Frames a capability analysis: entry opens the window and checks that the analysis can run, a
 * question settles whether to list, and a closing message waits for a key. A null window from the
 * entry step means the refusal has already been shown, so the caller should just return.
 */
#include "analysis/capability_entry.h"

#include "analysis/analysis_refusal.h"
#include "console/answers/line_input.h"

namespace tvx {

TextWindow* enter_capability_analysis(Session& session, TextWindow*& slot, const char* title,
                                      const CapabilityOption& option) {
    TextWindow* window = open_analysis_window(session, slot, title);
    // The fit is checked first, so a session without one is told what to do rather than shown an
    // expectancy.
    if (!session.regret.index_fit_exists()) {
        refuse_in_window(
            session.console.windows, window,
            {"\n\tYou must Specify a Regret Function", "\n\tand perform Regret INDEX Calculations",
             option.invoking, option.option});
        return nullptr;
    }
    // the index, and so its curves, is measured in units of the expectancy
    if (!usable_expectancy_or_refuse(session, window)) return nullptr;
    return window;
}

bool ask_for_listing(Session& session, TextWindow* window, const char* question,
                     const char* heading) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, "%s", question);
    bool wanted = read_yes_no(console, window, false);
    windows.win_printf(window, "\n\n\tThe Outputs are...\n");
    windows.win_printf(window, "%s", heading);
    // The heading is printed whatever the answer; the result only tells the caller whether listing
    // was wanted.
    return wanted;
}

void end_capability_analysis(WindowLayer& windows, TextWindow* window, const char* done) {
    windows.hide_cursor();
    windows.win_printf(window, "%s", done);
    windows.win_printf(window, "\n\tPress a Key to Continue...");
    windows.read_key();
}

}  // namespace tvx
