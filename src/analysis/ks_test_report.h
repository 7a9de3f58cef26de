// What every Poisson fit shows and records of its Kolmogorov-Smirnov test,
// and the listings of its two cumulative curves.
#pragma once

#include "analysis/lack_of_fit.h"
#include "console/files/output_records.h"
#include "console/windows/window_layer.h"
#include "state/session.h"

namespace tvx {

// Shows the statistic and the critical values in window and records them in
// the output file, then the verdict when the lack of fit is significant
// (worded alike by every fit). Returns false for a fit that is not
// significantly different, whose lines each fit words its own way.
bool report_ks_test(Session& session, TextWindow* window, double ks_statistic,
                    const KsCriticalValues& critical, LackOfFitVerdict verdict);

// The screen listing under heading (plain text): the rows of
// screen_listing_rows, then heading again.
void show_grid_listing(WindowLayer& windows, TextWindow* window, const char* heading,
                       const GridArray& cum_freq, const GridArray& fit);

// The output file's listing under its heading record: every listed row up
// to 4.00 with its observed frequency, then the listing's end.
void write_grid_listing(const FileStream& output, const RecordFormat<>& heading,
                        const GridArray& obs_freq, const GridArray& cum_freq, const GridArray& fit);

}  // namespace tvx
