// The regret and index of new values, and their cumulative distribution on
// the index grid, which the monitoring plot draws over the history.
#pragma once

#include "model/monitoring_data.h"
#include "model/regret_state.h"

namespace tvx {

struct NewValueRegret {
    double regret = 0.0;
    double index = 0.0;  // as shown beside the regret
};

// A new value (x1, x2): for NONCEXPT the count x1 with the index x1 / x2 (1.0
// when x2 is not above 0); for the other kinds its regret and regret / er.
NewValueRegret new_value_regret(const RegretSpec& function, double er, double x1, double x2);

// Rebuilds the distribution of the first count new values, each weighing
// 1 / count: NewNoncf and NewExptc (x1 and x2 for NONCEXPT, regret * ee / er
// and ee otherwise), NewFreq in the cells trunc((100 * noncf) / exptc), where
// values outside cells 0..400 or without a cell count nowhere, and NewCumf.
void recompute_new_distribution(MonitoringData& data, int count, RegretType type, double ee,
                                double er);

}  // namespace tvx
