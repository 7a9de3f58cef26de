/*
 * Lists the new observations held in session.monitoring, in a window if the user wants them and as
 * records in the output file. Both listings walk rows 0 to new_count - 1 and take the last column
 * from the same function, so the index agrees between screen and file. In the file the frequencies
 * by grid value come ahead of the observations.
 */
#include "analysis/monitoring_records.h"

#include "analysis/capability_entry.h"
#include "analysis/grid_listing.h"
#include "console/files/output_records.h"
#include "model/array_index.h"

namespace tvx {
double new_value_index(const MonitoringData& data, int r) {
    double exptc = data.NewExptc[index_cast(r)];
    // The test keeps a zero or negative exptc out of the division: noncf 3 with exptc 2 gives 1.5,
    // while exptc 0 gives 0.0, and so does a NaN, which fails the comparison.
    return exptc > 0.0 ? data.NewNoncf[index_cast(r)] / exptc : 0.0;
}

void list_new_data_on_screen(Session& session, TextWindow* window) {
    WindowLayer& windows = session.console.windows;
    const MonitoringData& data = session.monitoring;
    if (!ask_for_listing(session, window, "\n\n\tView Listing of Results Now? [N|y] : ",
                         "\t exptc  noncf  var1   var2   index\n"))
        return;
    for (int r = 0; r < data.new_count; ++r) {
        windows.win_printf(window, "\n\t");
        windows.win_printf(window, "%6.2f %6.2f", data.NewExptc[index_cast(r)],
                           data.NewNoncf[index_cast(r)]);
        windows.win_printf(window, "%6.2f %6.2f %6.2f ", data.NewVar1[index_cast(r)],
                           data.NewVar2[index_cast(r)], new_value_index(data, r));
    }
    windows.win_printf(window, "\n\t");
}

void write_monitoring_records(Session& session) {
    const FileStream& output = session.console.files.output_stream;
    // Without an open output file the function ends here, before the call that hides the cursor.
    if (!output) return;
    const MonitoringData& data = session.monitoring;
    write_record(output, kMonitoringRecord());
    write_record(output, kFrequencyListingRecord());
    // a row is listed where the new curve changes, as in the fits' listings
    GridListing listing = file_listing_rows(data.NewCumf, data.NewCumf);
    for (int row = 0; row < listing.count; ++row) {
        // rows holds grid indices, not values, so j picks the same point in both arrays and
        // grid_value turns it into the figure shown.
        int j = listing.rows[index_cast(row)];
        write_record(output, kFrequencyRowRecord(grid_value(j), data.NewFreq[index_cast(j)],
                                                 data.NewCumf[index_cast(j)]));
    }
    write_record(output, kMonitoringListingRecord());
    write_record(output, kObservationListingRecord());
    for (int r = 0; r < data.new_count; ++r)
        write_record(
            output, kMonitoringRowRecord(data.NewExptc[index_cast(r)], data.NewNoncf[index_cast(r)],
                                         data.NewVar1[index_cast(r)], data.NewVar2[index_cast(r)],
                                         new_value_index(data, r)));
    write_record(output, kListingEndRecord());
    session.console.windows.hide_cursor();
}

}  // namespace tvx
