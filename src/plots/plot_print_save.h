// Printing and saving a plot screen: the second key of the S sequences, the
// PCX file name asked on the plot, and the one-key ending of the
// probability plots.
#pragma once

#include <cstdint>
#include <string>

#include "console/answers/file_name_answer.h"
#include "plots/plot_keys.h"

namespace tvx {

inline constexpr const char* kPlotFileDefault = kDefaultFileBase;
inline constexpr const char* kCompositeFileDefault = "tlzvanex";

enum class PlotNameLayout {
    kCcType,       // on row 1, over the title
    kProbability,  // at the foot of the label column
};

struct PlotNamePrompt {
    PlotNameLayout layout = PlotNameLayout::kCcType;
    const char* blank = "";  // CC-type: the spaces that clear row 1 first, in magenta
    int blank_column = 1;
    const char* default_base = kPlotFileDefault;  // when no name has been given yet
};

// Asks for the PCX base name on the plot and keeps it in plot_file_base, cut
// as every file name answer is cut; an empty answer keeps the last name, and
// the default stands in when there is none.
void ask_plot_file_name(PlotScreen& plot, const PlotNamePrompt& prompt);

// Writes the screen as it is to plot_file_base + ".pcx"; a failure is not shown.
void save_plot_screen(PlotScreen& plot);

// Prints the screen on the printer that the second key of S names (E or F8
// Epson, G or F9 IBM Graphics, O or F7 Okidata, L or F10 HP); any other
// key does nothing.
void dump_screen_by_key(Machine& machine, std::uint8_t scan);

// S pressed in cursor mode: keeps the screen with cursor and value boxes as
// the annotated copy and prints or saves that.
void annotated_print_save(PlotScreen& plot, const CcPlotKeys& keys);

// The ending of the probability plots: a key, then "S or E G O L" for a
// PCX file or a printout, and back to text mode.
void plot_print_prompt(PlotScreen& plot, const char* default_base);

}  // namespace tvx
