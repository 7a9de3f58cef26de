/*
 * Computes the mean and the variance in separate passes, the caller handing the mean to the
 * second.
 */
#include "stats/sample_statistics.h"

namespace tvx {

double sample_mean(std::span<const double> values) {
    if (values.empty()) return 0.0;
    if (values.size() == 1) return values[0];
    double sum = 0.0;
    for (double value : values)
        sum += value;
    return sum / static_cast<double>(values.size());
}

double sample_variance(std::span<const double> values, double mean) {
    if (values.size() <= 1) return 0.0;
    double sum = 0.0;
    for (double value : values) {
        double deviation = value - mean;
        sum += deviation * deviation;
    }
    // For 1, 2 and 3 with mean 2 this is 2 / 2 = 1.
    return sum / static_cast<double>(values.size() - 1);
}

}  // namespace tvx
