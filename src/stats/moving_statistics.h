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

// The EWMA weight the session takes for the weight answered: 0.1 to 0.9
// (1.0, the last observation alone, is never taken).
double settled_ewma_weight(double answer);

struct ProcessHistory;

// The next value of the history's moving statistic for the raw value x, as
// data entry stores it and monitoring carries it on: the history's
// ms_previous moves on. False, with nothing moved, when the stored value
// would leave single-precision range.
bool next_moving_statistic(ProcessHistory& history, double x, float& stored);

}  // namespace tvx
