#include "model/moving_statistics.h"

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
            double stored = option == kEwma ? previous : x - previous;
            previous = average;
            return stored;
        }
        default:
            return x;
    }
}

}  // namespace tvx
