// The process history: up to 1200 observations of one or two variables, as
// stored after any moving-statistics transform.
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace tvx {

inline constexpr int MAX_OBSERVATIONS = 1200;
inline constexpr double kNoStartupValue = -999.0;

struct ProcessHistory {
    int values_per_obs = 1;  // 1 or 2
    int moving_option = 0;   // 0 none, 1 first differences, 2 EWMA, 3 deviations from EWMA
    double ewma_weight = 0.0;
    double ewma_complement = 0.0;  // 1 - ewma_weight, once the weight is settled
    double startup_value = kNoStartupValue;
    bool has_startup = false;  // startup_value is not exactly -999.0
    std::string variable_one_name;
    std::string variable_two_name;
    int obs_count = 0;
    // obs_count as the arrays can hold it, for loops over the observations.
    int count() const { return obs_count < 0 ? 0 : std::min(obs_count, MAX_OBSERVATIONS); }
    std::array<float, MAX_OBSERVATIONS> var1{};
    std::array<float, MAX_OBSERVATIONS> var2{};
    double ms_previous = 0.0;  // moving-statistics state, carried on by monitoring
};

}  // namespace tvx
