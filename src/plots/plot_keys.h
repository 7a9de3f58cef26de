// The keys of the capability (CC-type) plots: the HELP screen, the value
// cursor and the print/save sequences, over a clean copy of the plot.
#pragma once

#include <functional>

#include "plots/plot_frame.h"

namespace tvx {

// What one CC-type plot hands the shared key handling.
struct CcPlotKeys {
    const char* title = "";  // 40 characters at row 1, column 1, in cyan
    const char* blank = "";  // the spaces that clear row 1 before a prompt, in magenta
    int blank_column = 1;
    ScreenBuffer* clean = nullptr;      // the plot without cursor or prompts
    ScreenBuffer* annotated = nullptr;  // the screen as S found it in cursor mode
    // Writes the value boxes of row 1 for cursor column x (0..400).
    std::function<void(PlotScreen&, int x)> value_boxes;
    // Keys that are meant for what follows the loop (the next value, typed
    // ahead): such a key ends the loop and is left for it. Empty: none.
    std::function<bool(PcKey)> left_for_next;
};

void write_plot_title(PlotScreen& plot, const CcPlotKeys& keys);
// The plot as first drawn, with its title: what HELP and the cursor come back to.
void restore_clean_plot(PlotScreen& plot, const CcPlotKeys& keys);

// Takes the clean copy, writes the title, drops waiting keys and answers keys
// until Esc, Enter or a key without scan code; then back to text mode.
void plot_key_loop(PlotScreen& plot, const CcPlotKeys& keys);
// The key answering of plot_key_loop alone: returns when the user leaves,
// still in the plot mode.
void plot_key_wait_loop(PlotScreen& plot, const CcPlotKeys& keys);

// The HELP screen of the CC-type plots, in text mode, answered by any key
// after a one-second pause that keeps the keys pressed during it; returns
// that key.
PcKey show_plot_help(Machine& machine);
// Text on the text screen at a 0-based column and row, in a colour 1..7 on
// black, as the graphics library's text output writes it.
void help_text(Machine& machine, const char* text, int colour, int column, int row);
// Waits until the clock has moved on by one second, letting the front end
// rest and take keys meanwhile.
void pause_one_second(Machine& machine);

}  // namespace tvx
