// The new data of capability monitoring: the values the monitoring plot
// accepted, their regrets and indices, their distribution on the index grid,
// and the choices the monitoring screen made for the plot. They live until
// the next monitoring run.
#pragma once

#include <array>

#include "model/regret_fit.h"

namespace tvx {

// At most this many new values are held; the plot stops asking after the last.
inline constexpr int kMaxNewValues = 401;

// Which historical curve the new data are drawn over.
enum class HistoryForm {
    kRaw = 1,       // the empirical CC curve, CumFreq
    kSmoothed = 2,  // its fitted Poisson CDF, PoissonFit
};

struct MonitoringData {
    int new_count = 0;  // 0..401
    // As stored: variable 1 after any moving-statistics transform; variable 2
    // the second value of a pair, the raw value of a transformed single
    // value, 0 otherwise.
    std::array<float, kMaxNewValues> NewVar1{};
    std::array<float, kMaxNewValues> NewVar2{};
    std::array<double, kMaxNewValues> NewRegret{};
    std::array<double, kMaxNewValues> NewNoncf{};  // equivalent nonconformances
    std::array<double, kMaxNewValues> NewExptc{};  // EE, or variable 2 for NONCEXPT
    std::array<double, kGridPoints> NewFreq{};     // share of the new values in each cell
    std::array<double, kGridPoints> NewCumf{};     // running sum of NewFreq
    // Stop after every new value; only a batch of new data may run without.
    bool monitor_pause = true;
};

}  // namespace tvx
