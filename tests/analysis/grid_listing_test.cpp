#include "analysis/grid_listing.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats/poisson_cumulative.h"

namespace tvx {
namespace {

std::vector<int> rows_of(const GridListing& listing) {
    return {listing.rows.begin(), listing.rows.begin() + listing.count};
}

// Data curve steps 0 -> 1 at 10; fitted curve 0.5, then 0.99995 from 5, then
// 1.0 from 21. Both pass 0.9999 first at listed row 10.
struct ListingFixture : ::testing::Test {
    ListingFixture() {
        for (int j = 0; j < kGridPoints; ++j) {
            cum[j] = j < 10 ? 0.0 : 1.0;
            fit[j] = j < 5 ? 0.5 : (j < 21 ? 0.99995 : 1.0);
        }
    }
    GridArray cum{};
    GridArray fit{};
};

TEST_F(ListingFixture, FileListsEveryChangeAndBothEnds) {
    EXPECT_EQ(rows_of(file_listing_rows(cum, fit)),
              (std::vector<int>{0, 4, 5, 9, 10, 20, 21, 400}));
}

TEST_F(ListingFixture, ScreenEndsAfterTheFirstRowWhereBothPassTheLimit) {
    EXPECT_EQ(rows_of(screen_listing_rows(cum, fit)), (std::vector<int>{0, 4, 5, 9, 10}));
    EXPECT_FALSE(screen_listing_ends_at(cum, fit, 5));  // data curve still 0
    EXPECT_TRUE(screen_listing_ends_at(cum, fit, 10));
}

TEST_F(ListingFixture, OutOfRangeRowsAreNeverListed) {
    EXPECT_FALSE(grid_row_listed(cum, fit, -1));
    EXPECT_FALSE(grid_row_listed(cum, fit, kGridPoints));
    EXPECT_FALSE(grid_row_listed(cum, fit, 200));
    EXPECT_TRUE(grid_row_listed(cum, fit, 0));
    EXPECT_TRUE(grid_row_listed(cum, fit, 400));
}

// EE = 1, every value 1: the fitted curve never passes 0.9999 on the grid, so
// the screen lists as much as the file.
TEST(GridListing, UnitExpectancyListsEveryStepOfBothCurves) {
    GridArray freq{}, cum{}, fit{};
    freq[100] = 1.0;
    build_cumulative_arrays(freq, 1.0, cum, fit);
    const std::vector<int> expected = {0, 99, 100, 199, 200, 299, 300, 399, 400};
    EXPECT_EQ(rows_of(file_listing_rows(cum, fit)), expected);
    EXPECT_EQ(rows_of(screen_listing_rows(cum, fit)), expected);
    EXPECT_DOUBLE_EQ(grid_value(399), 3.99);
}

}  // namespace
}  // namespace tvx
