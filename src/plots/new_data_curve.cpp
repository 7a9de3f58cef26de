/*
 * Computes the regret and index of a new value, and turns all values so far into a cumulative
 * curve on the index grid. The curve is rebuilt from nothing on each call; for kinds other than
 * NONCEXPT it reads NewRegret, so the regret of a new value must be stored there first.
 */
#include "plots/new_data_curve.h"

#include "model/array_index.h"
#include "regret/regret_evaluation.h"

namespace tvx {
namespace {

constexpr int kLastCell = kGridPoints - 1;

// The cell of an index position (100 * noncf / exptc), or -1 when it has
// none; only a position known to truncate into 0..400 is converted.
int cell_of(double position) {
    // Truncation goes toward zero, so -0.5 lands in cell 0 and 400.9 in cell 400. Converting an
    // infinite or far larger value to int would be undefined.
    if (!(position > -1.0 && position < kLastCell + 1.0)) return -1;  // NaN fails too
    return static_cast<int>(position);
}

}  // namespace

NewValueRegret new_value_regret(const RegretSpec& function, double er, double x1, double x2) {
    if (function.type == RegretType::NONCEXPT) return {x1, x2 > 0.0 ? x1 / x2 : 1.0};
    double regret = evaluate_regret(function, x1, x2);
    return {regret, regret / er};
}

void recompute_new_distribution(MonitoringData& data, int count, RegretType type, double ee,
                                double er) {
    data.NewFreq.fill(0.0);
    double weight = count > 0 ? 1.0 / count : 0.0;
    for (int i = 0; i < count; ++i) {
        double& noncf = data.NewNoncf[index_cast(i)];
        double& exptc = data.NewExptc[index_cast(i)];
        if (type == RegretType::NONCEXPT) {
            noncf = data.NewVar1[index_cast(i)];
            exptc = data.NewVar2[index_cast(i)];
        } else {
            // The scaling keeps the index: regret 3 with er 2 and ee 4 gives noncf 6 and cell 150,
            // which is 3 / 2 in hundredths.
            noncf = data.NewRegret[index_cast(i)] * ee / er;
            exptc = ee;
        }
        int cell = cell_of(100.0 * noncf / exptc);
        // A value without a cell still counts in the weight, so with one of four values off the
        // grid the curve ends at 0.75.
        if (cell >= 0) data.NewFreq[index_cast(cell)] += weight;
    }
    data.NewCumf[0] = data.NewFreq[0];
    for (int i = 1; i < kGridPoints; ++i)
        data.NewCumf[index_cast(i)] = data.NewCumf[index_cast(i - 1)] + data.NewFreq[index_cast(i)];
}

}  // namespace tvx
