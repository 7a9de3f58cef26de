// The summary after data entry: count, extremes, mean, standard deviation
// and variance of each variable, its 20-line histogram, and a "Sample
// Statistics..." block in the output file for each histogram shown.
#include <string>

#include "console/files/output_records.h"
#include "console/windows/window_layer.h"
#include "session/session_flow.h"
#include "stats/summary_statistics.h"

namespace tvx {
namespace {

// The screen texts that tell variable one from variable two.
struct VariableTexts {
    int variable;
    // This text and the four below are passed to win_printf as format strings, so each must keep
    // exactly one conversion matching its argument: a string for the name, an int for the option
    // number, a double for the statistics.
    const char* name;
    const char* moving;
    const char* mean;
    const char* std_dev;
    const char* variance;
};

constexpr VariableTexts kVariableOne = {
    1,
    "\n\n\n\n\tVariable One Name  = %s",
    "\n\tCreated by Moving Statistics Option No. %d.",
    "\n\tVar1 Mean Value    = %9.7g",
    "\n\tVar1 Std.Deviation = %9.7g",
    "\n\tVar1 Variance      = %9.7g",
};

constexpr VariableTexts kVariableTwo = {
    2,
    "\n\n\n\n\tVariable Two Name  = %s",
    "\n\tData before applying Moving Statistics Option No. %d.",
    "\n\tVar2 Mean Value    = %9.7g",
    "\n\tVar2 Std.Deviation = %9.7g",
    "\n\tVar2 Variance      = %9.7g",
};

constexpr const char* kRule =
    "\n\t -------- --- --------------------------------------------------";

// Expects stats with a spread, as show_variable checks first. It returns with its last prompt on
// screen and leaves the wait for that key to the caller.
void show_histogram(WindowLayer& windows, TextWindow* main, const SummaryStats& stats) {
    windows.win_printf(main, "\n\tPress a Key to Display a 20-Line Data Histogram...");
    windows.read_key();
    windows.win_printf(main, "\n\t LowLimit Freq");
    windows.win_printf(main, "%s", kRule);
    // Classes run from low to high values, so counting down puts the largest values on the top
    // line.
    for (int k = kHistogramClasses - 1; k >= 0; --k) {
        windows.win_printf(main, "\n\t%9.7g %3d ", stats.low[k], stats.class_count[k]);
        // The bar is scaled to the fullest class and truncated: with max_count 60, a count of 30
        // gives 25 stars, while a count of 1 gives none although its Freq column still shows 1.
        std::string bar(bar_length(stats.class_count[k], stats.max_count), '*');
        if (!bar.empty()) windows.win_put_raw(main, "%s", bar.c_str());
    }
    windows.win_printf(main, "%s", kRule);
    windows.win_printf(main, "\n\t LowLimit Freq       Press a Key...");
}

void show_variable(Session& session, const VariableTexts& texts, const std::string& name,
                   const SummaryStats& stats) {
    WindowLayer& windows = session.console.windows;
    TextWindow* main = session.console.main_window;
    windows.win_printf(main, texts.name, name.c_str());
    if (session.history.moving_option > 0)
        windows.win_printf(main, texts.moving, session.history.moving_option);
    windows.win_printf(main, "\n\tNumber of Values   = %4d", stats.count);
    if (stats.count == 0) {
        // Nothing more can be computed; the count stays on screen until a key.
        windows.read_key();
        return;
    }
    windows.win_printf(main, "\n\tMaximum Value      = %9.7g", stats.maximum);
    windows.win_printf(main, "\n\tMinimum Value      = %9.7g", stats.minimum);
    windows.win_printf(main, texts.mean, stats.mean);
    if (stats.count <= 1) return;
    windows.win_printf(main, texts.std_dev, stats.std_dev);
    windows.win_printf(main, texts.variance, stats.variance);
    // Values that are all equal get a deviation and variance but neither a histogram nor a record
    // in the output file.
    if (stats.has_spread()) {
        show_histogram(windows, main, stats);
        // The initialiser is positional and its order differs from SummaryStats: the mean and
        // deviation come before the extremes.
        write_record(session.console.files.output_stream,
                     statistics_block(
                         texts.variable, name,
                         {stats.count, stats.mean, stats.std_dev, stats.maximum, stats.minimum}));
    }
    // Answers the histogram's closing prompt, and also holds the figures on screen when there was
    // no histogram.
    windows.read_key();
}

}  // namespace

void summary_statistics(Session& session) {
    const ProcessHistory& history = session.history;
    WindowLayer& windows = session.console.windows;
    // obs_count must not be negative or exceed the values held in var1, and in var2 when that is
    // read, since the spans take the length unchecked.
    std::size_t n = static_cast<std::size_t>(history.obs_count);
    // A moving statistic fills both variables even with one value per observation: the results are
    // in var1 and the data before it in var2.
    bool two_variables = history.values_per_obs == 2 || history.moving_option > 0;
    SummaryStats one = summarise(std::span<const float>(history.var1.data(), n));
    SummaryStats two;
    if (two_variables) two = summarise(std::span<const float>(history.var2.data(), n));

    windows.win_printf(session.console.main_window,
                       "\n\tPress a Key to Display Summary Statistics...");
    windows.read_key();
    show_variable(session, kVariableOne, history.variable_one_name, one);
    if (two_variables) show_variable(session, kVariableTwo, history.variable_two_name, two);

    windows.win_clear(session.console.main_window);
    windows.hide_cursor();
}

}  // namespace tvx
