/*
 * Gives analyses a shared full-screen window and a common way to turn a request down: print the
 * reason, wait for a key, clear the window. The window stays open afterwards, so the caller still
 * has to return to its menu itself.
 */
#include "analysis/analysis_refusal.h"

#include <cmath>

namespace tvx {

TextWindow* open_analysis_window(Session& session, TextWindow*& slot, const char* title) {
    WindowLayer& windows = session.console.windows;
    windows.hide_cursor();
    return windows.win_reopen(slot, kFullScreen, kBlackOnGreen, title);
}

void refuse_in_window(WindowLayer& windows, TextWindow* window,
                      std::initializer_list<const char*> lines) {
    // Each line goes through "%s", so a percent sign in it prints as it stands.
    for (const char* line : lines)
        windows.win_printf(window, "%s", line);
    windows.read_key();
    windows.win_clear(window);
}

bool usable_expectancy_or_refuse(Session& session, TextWindow* window) {
    double ee = session.fit.equiv_expectancy;
    // Zero, negative values and NaN fail the first test; positive infinity passes it and is caught
    // by isfinite.
    if (ee > 0.0 && std::isfinite(ee)) return true;
    WindowLayer& windows = session.console.windows;
    windows.win_printf(window, "\n\tThe Equivalent Expectancy of these data is %8.4lf:", ee);
    windows.win_printf(window, "\n\tthe fitted curves need an Expectancy above zero,");
    windows.win_printf(window, "\n\tso the Observed Counts must not all be zero...");
    windows.read_key();
    windows.win_clear(window);
    return false;
}

void say_not_in_this_version(WindowLayer& windows, TextWindow* window, const char* analysis) {
    windows.win_printf(window, "\n\t%s", analysis);
    windows.win_printf(window, "\n\tis not available in this version of TolVanex...");
    windows.win_printf(window, "\n\n\tPress a Key to Continue...");
    windows.read_key();
    windows.win_clear(window);
}

}  // namespace tvx
