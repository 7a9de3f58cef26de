// The three moving statistics that single values can be turned into as they
// arrive in time order, each carrying one previous value along.
#pragma once

namespace tvx {

enum MovingOption : int {
    kNoMovingStatistics = 0,
    kFirstDifferences = 1,
    kEwma = 2,
    kDeviationsFromEwma = 3,
};

// The value stored for the raw value x under option 1, 2 or 3 (x itself for
// any other option), moving previous on: the last raw value for first
// differences, the new average x * weight + previous * complement for the
// EWMA options (complement being 1 - weight).
double moving_statistic(int option, double x, double weight, double complement, double& previous);

}  // namespace tvx
