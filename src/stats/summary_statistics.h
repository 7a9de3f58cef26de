// Summary statistics and the 20-class histogram of one stored variable,
// accumulated in double precision over the single-precision values.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tvx {

inline constexpr int kHistogramClasses = 20;
inline constexpr int kLongestBar = 50;

struct SummaryStats {
    int count = 0;  // N
    double maximum = 0.0;
    double minimum = 0.0;
    double mean = 0.0;      // 0 when N is 0
    double std_dev = 0.0;   // divisor N; computed only when N is above 1
    double variance = 0.0;  // std_dev squared
    std::array<double, kHistogramClasses> low{};
    std::array<std::int16_t, kHistogramClasses> class_count{};
    std::int16_t max_count = 0;

    // The histogram (and the output-file block) needs two values or more
    // that are not all equal.
    bool has_spread() const { return count > 1 && maximum > minimum; }
};

SummaryStats summarise(std::span<const float> values);

// The class of a value between minimum and maximum, 0 to 19; 0 when the
// values have no spread (or the quotient is no number).
int histogram_class(double value, double minimum, double maximum);

// The length of a class's bar: count x 50 / max_count, truncated, so that
// the fullest class gets exactly 50.
int bar_length(int count, int max_count);

}  // namespace tvx
