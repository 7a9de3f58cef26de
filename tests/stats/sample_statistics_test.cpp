#include "stats/sample_statistics.h"

#include <gtest/gtest.h>

#include <array>

namespace tvx {
namespace {

TEST(SampleStatistics, MeanAndVarianceOfAFewValues) {
    const std::array<double, 4> values = {1.0, 2.0, 3.0, 4.0};
    double mean = sample_mean(values);
    EXPECT_EQ(mean, 2.5);
    // By hand: (2.25 + 0.25 + 0.25 + 2.25) / 3.
    EXPECT_DOUBLE_EQ(sample_variance(values, mean), 5.0 / 3.0);
}

// Summed left to right: 1e16 + 1 rounds back to 1e16, so the 1 is lost; a
// pairwise or compensated sum would keep it.
TEST(SampleStatistics, MeanSumsInInputOrder) {
    const std::array<double, 3> values = {1e16, 1.0, -1e16};
    EXPECT_EQ(sample_mean(values), 0.0);
}

TEST(SampleStatistics, OneValueAndNoValues) {
    const std::array<double, 1> one = {7.25};
    EXPECT_EQ(sample_mean(one), 7.25);
    EXPECT_EQ(sample_variance(one, 7.25), 0.0);
    EXPECT_EQ(sample_mean({}), 0.0);
    EXPECT_EQ(sample_variance({}, 0.0), 0.0);
}

}  // namespace
}  // namespace tvx
