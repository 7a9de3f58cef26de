/*
 * Reduces a run of floats to its range, mean, deviation and histogram in successive passes. The
 * extremes come first because the class limits and histogram_class depend on them, and the
 * deviations need the finished mean.
 */
#include "stats/summary_statistics.h"

#include <cmath>

namespace tvx {

int histogram_class(double value, double minimum, double maximum) {
    if (!(maximum > minimum)) return 0;
    // Between 10 and 20, the value 12.5 gives 0.25 * 20 = 5, so class 5.
    double position = (value - minimum) / (maximum - minimum) * 20.0;
    // compared in double first: no NaN or infinity reaches the conversion
    if (!(position >= 0.0)) return 0;
    if (position >= kHistogramClasses - 1) return kHistogramClasses - 1;  // the maximum itself
    return static_cast<int>(position);
}

int bar_length(int count, int max_count) {
    if (max_count <= 0) return 0;
    // Multiplied before dividing to keep the fraction: 3 of 7 gives 150 / 7, truncated to 21.
    return static_cast<int>(static_cast<long>(count) * kLongestBar / max_count);
}

SummaryStats summarise(std::span<const float> values) {
    SummaryStats stats;
    stats.count = static_cast<int>(values.size());
    if (values.empty()) return stats;

    stats.maximum = values[0];
    stats.minimum = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) {
        double value = values[i];
        if (value > stats.maximum) stats.maximum = value;
        if (value < stats.minimum) stats.minimum = value;
    }

    bool spread = stats.maximum > stats.minimum;
    for (int k = 0; k < kHistogramClasses; ++k) {
        stats.low[k] =
            spread ? stats.minimum + (stats.maximum - stats.minimum) * k * 0.05 : stats.minimum;
    }

    double sum = 0.0;
    for (float value : values) {
        sum += value;
        ++stats.class_count[histogram_class(value, stats.minimum, stats.maximum)];
    }
    stats.mean = sum / stats.count;

    if (stats.count > 1) {
        double squares = 0.0;
        for (float value : values) {
            double deviation = value - stats.mean;
            squares += deviation * deviation;
        }
        // Divides by N where sample_variance divides by n - 1: for 1, 2 and 3 the variance is 2/3
        // here and 1 there.
        stats.std_dev = std::sqrt(squares / stats.count);
        stats.variance = stats.std_dev * stats.std_dev;
        // A single value skips this and keeps max_count at 0, for which bar_length returns 0.
        for (std::int16_t count : stats.class_count)
            if (count > stats.max_count) stats.max_count = count;
    }
    return stats;
}

}  // namespace tvx
