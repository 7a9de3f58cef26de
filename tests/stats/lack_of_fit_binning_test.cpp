#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "stats/lack_of_fit_grid.h"

namespace tvx {
namespace {

GridArray junk_filled() {
    GridArray freq;
    freq.fill(0.5);
    return freq;
}

TEST(BinValues, EqualValuesFillOneCell) {
    const std::vector<double> values(5, 1.0);
    GridArray freq = junk_filled();
    BinningResult result = bin_values(values, 1.0, freq);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.counted, 5);
    for (int j = 0; j < kGridPoints; ++j) {
        if (j == 100) {
            EXPECT_DOUBLE_EQ(freq[j], 1.0);
        } else {
            EXPECT_EQ(freq[j], 0.0) << j;
        }
    }
}

TEST(BinValues, EachValueWeighsOneOverN) {
    // EE = 2: cells of 0.01, 0.019 and 0.1 are 0, 0 and 5.
    const std::vector<double> values = {0.01, 0.019, 0.1};
    GridArray freq{};
    bin_values(values, 2.0, freq);
    EXPECT_EQ(freq[0], 1.0 / 3.0 + 1.0 / 3.0);
    EXPECT_EQ(freq[5], 1.0 / 3.0);
}

// The cell is the truncation of (100.0 * v) / EE in that order. The values
// below were found by comparing it with 100.0 * (v / EE), which truncates
// the other way: for v = 0.087, EE = 0.3 the first is exactly 29.0, the
// second 28.999999999999996; for v = 0.141 the first is 46.99999999999999.
TEST(GridCellOf, UsesHundredTimesValueOverExpectancy) {
    struct Case {
        double value;
        double ee;
        int cell;
    };
    const Case cases[] = {
        {0.087, 0.3, 29}, {0.141, 0.3, 46}, {0.37, 1.0, 37},
        {4.0, 1.0, 400},  {-0.005, 1.0, 0},  // truncation toward zero keeps it in cell 0
    };
    for (const Case& c : cases) {
        GridCell cell = grid_cell_of(c.value, c.ee);
        EXPECT_EQ(cell.place, GridPlace::kInGrid) << c.value;
        EXPECT_EQ(cell.cell, c.cell) << c.value << " / " << c.ee;
    }
}

// 4.01 * EE is cell 401 and counts nowhere; negative regrets at or below
// -0.01 * EE count in cell 0, since they lie below every grid value.
TEST(BinValues, ValuesOffTheGrid) {
    const std::vector<double> values = {4.01, 4.0099999, -0.5, -0.01};
    GridArray freq{};
    BinningResult result = bin_values(values, 1.0, freq);
    EXPECT_EQ(result.counted, 3);
    EXPECT_EQ(result.beyond_grid, 1);
    EXPECT_EQ(result.below_grid, 2);
    EXPECT_EQ(freq[400], 0.25);
    EXPECT_EQ(freq[0], 0.5);
}

// None of these may reach an integer conversion (the sanitizer build checks
// the conversions themselves).
TEST(BinValues, NonFiniteAndHugeValuesCountNowhere) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> values = {nan, inf, -inf, 3e9, 1e300, -1e300, 1.0};
    GridArray freq{};
    BinningResult result = bin_values(values, 1.0, freq);
    EXPECT_EQ(result.not_finite, 3);
    EXPECT_EQ(result.beyond_grid, 2);
    EXPECT_EQ(result.below_grid, 1);
    EXPECT_EQ(result.counted, 2);
    EXPECT_EQ(freq[100], 1.0 / 7.0);
    EXPECT_EQ(freq[0], 1.0 / 7.0);

    // A subnormal EE sends an ordinary value to +infinity.
    EXPECT_EQ(grid_cell_of(1.0, 1e-310).place, GridPlace::kBeyondGrid);
    EXPECT_EQ(grid_cell_at(nan).place, GridPlace::kNotFinite);
    EXPECT_EQ(grid_cell_at(-inf).place, GridPlace::kBelowGrid);
}

TEST(BinValues, RefusesNoValuesOrABadExpectancy) {
    const std::vector<double> one = {1.0};
    for (double ee : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
        GridArray freq = junk_filled();
        EXPECT_TRUE(bin_values(one, ee, freq).refused) << ee;
        EXPECT_EQ(freq, GridArray{}) << ee;
    }
    GridArray freq = junk_filled();
    BinningResult result = bin_values({}, 1.0, freq);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.counted, 0);
    EXPECT_EQ(freq, GridArray{});
}

}  // namespace
}  // namespace tvx
