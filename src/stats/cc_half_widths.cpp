#include "stats/cc_half_widths.h"

#include <cmath>

namespace tvx {
namespace {

constexpr double kLowestCentral = 0.05;
constexpr double kHighestCentral = 0.95;
constexpr double kBandFactor = 2.91;

}  // namespace

double cc_half_width_at(double cum, int n) {
    // a NaN is no more central than a count of no observations
    if (n <= 0 || !(cum >= kLowestCentral && cum <= kHighestCentral)) return 0.0;
    return kBandFactor * std::sqrt(cum * (1.0 - cum) / n);
}

void build_cc_half_widths(RegretFit& fit, int n) {
    double cum = 0.0;
    for (std::size_t i = 0; i < fit.CumFreq.size(); ++i) {
        cum = i == 0 ? fit.ObsFreq[0] : cum + fit.ObsFreq[i];
        fit.CumFreq[i] = cum;
        fit.cc_half_width()[i] = cc_half_width_at(cum, n);
    }
}

}  // namespace tvx
