// A small CC-type plot for the key tests: the frame, one white stair-step
// and the value boxes "Index" and "Cum" at the cursor.
#pragma once

#include "pc/standard_output.h"
#include "plots/plot_frame.h"
#include "plots/plot_keys.h"
#include "screen/lines.h"
#include "screen/plot_text.h"

namespace tvx::testing {

inline constexpr const char* kTestTitle = "      Cumulative Capability Curves      ";
inline constexpr const char* kTestBlank = "                                      ";  // 38

inline CcPlotKeys test_cc_keys(Session& session) {
    CcPlotKeys keys;
    keys.title = kTestTitle;
    keys.blank = kTestBlank;
    keys.blank_column = 1;
    keys.clean = &plot_buffers(session).PlotBackup;
    keys.annotated = &plot_buffers(session).AnnotatedBackup;
    keys.value_boxes = [](PlotScreen& plot, int x) {
        plot_text(plot.machine, string_printf("Index =%4.2lf   ", x * 0.01), kPlotCyan, 2, 1);
        plot_text(plot.machine, string_printf("Cum =%5.3lf   ", x / 400.0), kPlotWhite, 16, 1);
    };
    return keys;
}

// Draws the test plot and runs the key loop until it is left.
inline void run_test_cc_plot(Session& session) {
    PlotScreen plot(session);
    enter_plot_screen(plot);
    cc_plot_frame(plot);
    draw_line(plot.graphics, 0, 0, 150, 0, kPlotWhite);
    draw_line(plot.graphics, 150, 0, 150, 500, kPlotWhite);
    draw_line(plot.graphics, 150, 500, 400, 500, kPlotWhite);
    plot_key_loop(plot, test_cc_keys(session));
}

}  // namespace tvx::testing
