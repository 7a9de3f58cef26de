/*
 * Presents the outcome of a Poisson lack-of-fit test in a window and in the output file. The
 * statistic, critical values, verdict and curves all arrive already computed, and nothing is
 * recalculated here. The test report comes first, and the two listings then pick their grid rows
 * from the same pair of curves, each by its own rule for where to stop.
 */
#include "analysis/ks_test_report.h"

#include "model/array_index.h"

namespace tvx {

bool report_ks_test(Session& session, TextWindow* window, double ks_statistic,
                    const KsCriticalValues& critical, LackOfFitVerdict verdict) {
    WindowLayer& windows = session.console.windows;
    const FileStream& output = session.console.files.output_stream;
    windows.win_printf(window, "\n\n\tKolmogorov-Smirnov Statistic = %9.5lf", ks_statistic);
    write_record(output, kKsStatisticRecord(ks_statistic));
    windows.win_printf(window, "\n\t5%% Critical Value = %5.2lf", critical.crit5);
    windows.win_printf(window, "\n\t1%% Critical Value = %5.2lf", critical.crit1);
    write_record(output, kKsCriticalValuesRecord(critical.crit5, critical.crit1));
    // The verdict is taken as given and not compared with the critical values printed above, so
    // the caller must pass both from the same test.
    switch (verdict) {
        case LackOfFitVerdict::kNotSignificant:
            return false;
        case LackOfFitVerdict::kSignificant5:
            windows.win_printf(window, "\n\tLack-of-Fit is Significant,");
            windows.win_printf(window, "\n\t5%% Critical Level.");
            write_record(output, kSignificantRecord());
            break;
        case LackOfFitVerdict::kHighlySignificant1:
            windows.win_printf(window, "\n\tLack-of-Fit is Highly Significant,");
            windows.win_printf(window, "\n\t1%% Critical Level.");
            write_record(output, kHighlySignificantRecord());
            break;
    }
    return true;
}

void show_grid_listing(WindowLayer& windows, TextWindow* window, const char* heading,
                       const GridArray& cum_freq, const GridArray& fit) {
    windows.win_printf(window, "\n\n\t%s", heading);
    GridListing listing = screen_listing_rows(cum_freq, fit);
    for (int row = 0; row < listing.count; ++row) {
        // The listing holds grid point numbers, not curve values, so each one indexes both curves
        // and is turned into its index value for printing.
        int j = listing.rows[index_cast(row)];
        windows.win_printf(window, "\n\t%5.2lf %9.5lf %9.5lf", grid_value(j),
                           cum_freq[index_cast(j)], fit[index_cast(j)]);
    }
    windows.win_printf(window, "\n\t%s", heading);
}

void write_grid_listing(const FileStream& output, const RecordFormat<>& heading,
                        const GridArray& obs_freq, const GridArray& cum_freq,
                        const GridArray& fit) {
    // Without an output file the rows are not even selected.
    if (!output) return;
    write_record(output, heading());
    // Unlike the screen listing, this one does not stop once both curves pass 0.9999, so later
    // changes still reach the file. The observed frequencies are written but play no part in
    // choosing rows.
    GridListing listing = file_listing_rows(cum_freq, fit);
    for (int row = 0; row < listing.count; ++row) {
        int j = listing.rows[index_cast(row)];
        write_record(output, kGridRowRecord(grid_value(j), obs_freq[index_cast(j)],
                                            cum_freq[index_cast(j)], fit[index_cast(j)]));
    }
    write_record(output, kListingEndRecord());
}

}  // namespace tvx
