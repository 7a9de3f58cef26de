// The three moving statistics over short series with known results.
#include "stats/moving_statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvx {
namespace {

TEST(MovingStatistics, StoredValuesAndCarriedState) {
    struct Case {
        int option;
        double weight;
        double start;  // the start-up value
        std::vector<double> data;
        std::vector<double> stored;
        double carried;
    };
    // The EWMA row stores the average from before each value: 12 stores 10 and moves it to 0.5 *
    // 12 + 0.5 * 10 = 11, then 14 stores 11 and leaves 12.5. The deviations row stores 12 - 10 and
    // 14 - 11.
    const Case cases[] = {
        {kFirstDifferences, 1.0, 10.0, {12, 15, 11}, {2, 3, -4}, 11.0},
        {kEwma, 0.5, 10.0, {12, 14}, {10, 11}, 12.5},
        {kDeviationsFromEwma, 0.5, 10.0, {12, 14}, {2, 3}, 12.5},
        {kNoMovingStatistics, 1.0, 10.0, {12, 14}, {12, 14}, 10.0},
    };
    for (const Case& c : cases) {
        // Each call updates previous for the next one, so the values must go through in series
        // order.
        double previous = c.start;
        for (std::size_t i = 0; i < c.data.size(); ++i) {
            EXPECT_DOUBLE_EQ(
                moving_statistic(c.option, c.data[i], c.weight, 1.0 - c.weight, previous),
                c.stored[i])
                << "option " << c.option << " value " << i;
        }
        EXPECT_DOUBLE_EQ(previous, c.carried) << "option " << c.option;
    }
}

}  // namespace
}  // namespace tvx
