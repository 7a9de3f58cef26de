// Summary statistics and histogram classes.
#include "stats/summary_statistics.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tvx {
namespace {

TEST(SummaryStatistics, FourValues) {
    std::vector<float> values = {1, 2, 3, 4};
    SummaryStats stats = summarise(values);
    EXPECT_EQ(stats.count, 4);
    EXPECT_DOUBLE_EQ(stats.mean, 2.5);
    EXPECT_NEAR(stats.std_dev, 1.118034, 1e-6);  // divisor N
    EXPECT_DOUBLE_EQ(stats.variance, stats.std_dev * stats.std_dev);
    EXPECT_NEAR(stats.variance, 1.25, 1e-12);
    // The width is (4 - 1) / 20 = 0.15.
    EXPECT_NEAR(stats.low[1], 1.15, 1e-12);  // classes of width 0.15 from 1
    // 1 in class 0, 2 in class 6, 3 in class 13, the maximum in class 19
    for (int k = 0; k < kHistogramClasses; ++k) {
        // 2 gives 1 / 0.15 = 6.67 and 3 gives 2 / 0.15 = 13.33, both truncated. The maximum would
        // give 20, one past the end, and is held in class 19.
        int expected = (k == 0 || k == 6 || k == 13 || k == 19) ? 1 : 0;
        EXPECT_EQ(stats.class_count[k], expected) << "class " << k;
    }
    EXPECT_EQ(stats.max_count, 1);
    EXPECT_TRUE(stats.has_spread());
}

TEST(SummaryStatistics, NoSpreadOneValueAndNone) {
    std::vector<float> equal = {7, 7, 7};
    SummaryStats same = summarise(equal);
    EXPECT_FALSE(same.has_spread());
    EXPECT_EQ(same.std_dev, 0.0);
    // With no range to divide, all values go to class 0 and even the last class starts at 7.
    EXPECT_EQ(same.class_count[0], 3);
    EXPECT_EQ(same.low[19], 7.0);

    std::vector<float> one = {5};
    SummaryStats single = summarise(one);
    EXPECT_EQ(single.mean, 5.0);
    EXPECT_FALSE(single.has_spread());

    SummaryStats none = summarise(std::span<const float>());
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.mean, 0.0);  // no division by zero
    EXPECT_FALSE(none.has_spread());
}

TEST(SummaryStatistics, BarsScaleToTheFullestClass) {
    std::vector<float> values(1200, 1.0f);
    // The first 500 values become 100 each of 2 to 6, which leaves 700 ones in class 0 as the
    // fullest class.
    for (int i = 0; i < 500; ++i)
        values[i] = 2.0f + static_cast<float>(i % 5);
    SummaryStats stats = summarise(values);
    EXPECT_EQ(stats.max_count, 700);
    EXPECT_EQ(bar_length(stats.class_count[0], stats.max_count), 50);
    // 100 * 50 / 700 is 7.14, cut to 7 stars.
    EXPECT_EQ(bar_length(100, 700), 7);
    // A fullest count of zero must give an empty bar, not a division by zero.
    EXPECT_EQ(bar_length(0, 0), 0);
}

TEST(SummaryStatistics, ClassOfValuesThatAreNoNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(histogram_class(inf, 0.0, inf), 0);  // inf / inf
    EXPECT_EQ(histogram_class(std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0), 0);
    EXPECT_EQ(histogram_class(5.0, 5.0, 5.0), 0);
    EXPECT_EQ(histogram_class(1.0, 0.0, 1.0), 19);
    // The quotient here is far beyond the range of int, yet the value still lands in the last
    // class.
    EXPECT_EQ(histogram_class(1e30, 0.0, 1.0), 19);
}

}  // namespace
}  // namespace tvx
