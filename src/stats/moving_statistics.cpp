/*
 * Computes a moving statistic one value at a time. moving_statistic does the arithmetic and
 * updates its reference argument; next_moving_statistic runs it on a local copy and writes the
 * history back once the result is accepted.
 */
#include "stats/moving_statistics.h"

#include <cfloat>
#include <cmath>

#include "model/process_history.h"

namespace tvx {

double moving_statistic(int option, double x, double weight, double complement, double& previous) {
    switch (option) {
        case kFirstDifferences: {
            double difference = x - previous;
            previous = x;
            return difference;
        }
        case kEwma:
        case kDeviationsFromEwma: {
            // Both store against the average of the observations before this one.
            double average = x * weight + previous * complement;
            // With x = 10, previous = 20 and weight 0.1, kEwma stores 20, kDeviationsFromEwma
            // stores -10, and both carry 19 on.
            double stored = option == kEwma ? previous : x - previous;
            previous = average;
            return stored;
        }
        default:
            return x;
    }
}

double settled_ewma_weight(double answer) {
    if (answer < 0.1) return 0.1;
    if (answer > 0.9) return 0.9;
    return answer;
}

bool next_moving_statistic(ProcessHistory& history, double x, float& stored) {
    double previous = history.ms_previous;
    double value = moving_statistic(history.moving_option, x, history.ewma_weight,
                                    history.ewma_complement, previous);
    // Written as a negated test so that NaN, which fails the comparison, is rejected too.
    if (!(std::fabs(value) <= FLT_MAX)) return false;
    history.ms_previous = previous;
    stored = static_cast<float>(value);
    return true;
}

}  // namespace tvx
