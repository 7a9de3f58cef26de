// The CC Confidence Limits screen (C): the CC curve rebuilt from the regret
// index frequencies with its 95% half-widths, the plot, and the listing of
// the limits at every grid point where the curve rises.

#include <vector>

#include "analysis/capability_entry.h"
#include "analysis/capability_screens.h"
#include "analysis/plot_aside.h"
#include "console/files/output_records.h"
#include "model/array_index.h"
#include "plots/cc_limits_plot.h"
#include "stats/cc_half_widths.h"
#include "stats/lack_of_fit_grid.h"

namespace tvx {
namespace {

// The grid points listed: the first, and every one where the curve rises.
bool listed(const RegretFit& fit, int i) {
    return i == 0 || fit.CumFreq[index_cast(i - 1)] < fit.CumFreq[index_cast(i)];
}

// The index as the listing prints it, rounded to single precision first.
float listed_index(int i) {
    return static_cast<float>(grid_value(i));
}

// One row of the listing, as the screen and the output file both show it.
struct LimitRow {
    float index;
    double cum_freq;
    CcLimitValues limits;
};

std::vector<LimitRow> limit_rows(const RegretFit& fit) {
    std::vector<LimitRow> rows;
    for (int i = 0; i < kGridPoints; ++i) {
        if (!listed(fit, i)) continue;
        double cum = fit.CumFreq[index_cast(i)];
        rows.push_back(
            {listed_index(i), cum, cc_limit_values(cum, fit.cc_half_width()[index_cast(i)])});
    }
    return rows;
}

void list_on_screen(Session& session, TextWindow* window, const std::vector<LimitRow>& rows) {
    WindowLayer& windows = session.console.windows;
    if (!ask_for_listing(session, window, "\n\n\tView Listing of Limits Now? [N|y] : ",
                         "\t index  cumfreq  low95   upr95\n"))
        return;
    for (const LimitRow& row : rows) {
        windows.win_printf(window, "\n\t");
        windows.win_printf(window, "%6.2f %7.3lf ", row.index, row.cum_freq);
        windows.win_printf(window, "%7.3lf %7.3lf", row.limits.lower, row.limits.upper);
    }
    windows.win_printf(window, "\n\t");
}

void list_in_file(const Session& session, const std::vector<LimitRow>& rows) {
    const FileStream& output = session.console.files.output_stream;
    if (!output) return;
    write_record(output, kLimitsRecord());
    write_record(output, kLimitsListingRecord());
    for (const LimitRow& row : rows)
        write_record(output,
                     kLimitsRowRecord(row.index, row.cum_freq, row.limits.lower, row.limits.upper));
    write_record(output, kListingEndRecord());
}

}  // namespace

void cc_confidence_limits(Session& session) {
    WindowLayer& windows = session.console.windows;
    TextWindow* window = enter_capability_analysis(
        session, session.console.main_window, " CC Confidence Limits ",
        {"\n\tbefore invoking the Cumulative Capability", "\n\tConfidence option...."});
    if (window == nullptr) return;

    int n = session.history.count();
    build_cc_half_widths(session.fit, n);
    windows.win_printf(window, "\n\tNumber of Observations = %d\n", n);
    show_plot_after_key(session, window,
                        {"\n\n\tOn the graphics screen, press F1 or Space Bar for HELP.",
                         "\n\tPress the V key to interactively View numerical Values.",
                         "\n\n\tPress a Key to View the CC curve and Confidence Limits..."},
                        cc_limits_plot);
    const std::vector<LimitRow> rows = limit_rows(session.fit);
    list_on_screen(session, window, rows);
    list_in_file(session, rows);
    end_capability_analysis(windows, window, "\n\tCC Confidence Calculations are Complete...");
}

}  // namespace tvx
