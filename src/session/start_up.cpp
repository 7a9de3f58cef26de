/*
 * Sets the session's starting values at two moments. start_up opens the main window, which the
 * later steps write into, and so has to come first; it also gives the file names one common
 * default. reset_analysis_state runs after data entry and statistics, just before the menu.
 */
#include "console/windows/window_layer.h"
#include "session/session_flow.h"

namespace tvx {

void start_up(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    windows.wrap_mode = true;
    windows.windows_init();
    windows.set_cursor_shape(1, 0, 0);
    console.main_window =
        windows.win_open(kFullScreen, kWhiteOnBlue, " Capability Quantification ");
    windows.win_printf(console.main_window, "\n\n\t                 TOLVANEX.EXE...Version 9311");
    windows.win_printf(console.main_window,
                       "\n\n\t              A Quality Assurance Training Tool:");
    windows.win_printf(console.main_window,
                       "\n\n\t          written by the TolVanex developers for quality");
    windows.win_printf(console.main_window,
                       "\n\t          engineers and students of process capability.");

    session.screen_buffers = std::make_unique<ScreenBuffers>();

    // Bare bases: session_setup adds the extensions after the user has had a chance to change
    // them.
    console.files.history_name = "tolvanex";
    console.files.output_base = "tolvanex";
    console.files.new_data_base = "tolvanex";
    windows.set_cursor_shape(1, 0, 0);
    windows.set_shadow(1, 8, 0, 0);
}

// Only these four values are set; whatever else regret and fit hold is left as it was.
void reset_analysis_state(Session& session) {
    session.regret.progress = RegretProgress::kNone;
    session.regret.function = RegretSpec{RegretType::NONCEXPT, 0.0, 1.0, 1.0};
    session.fit.objective_er = 1.0;
    session.fit.objective_vr = 1.0;
}

}  // namespace tvx
