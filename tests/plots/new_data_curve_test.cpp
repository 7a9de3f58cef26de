/*
 * Checks how a new value's regret becomes an index, and how the indexes of several values build a
 * distribution curve. The first test takes both numbers straight from new_value_regret. The other
 * two fill the input arrays of a MonitoringData, call recompute_new_distribution with the number
 * of values in use, and read the share per cell and the running sum back from the same object.
 * Cells are hundredths of the index up to 400, so index 1.50 belongs to cell 150.
 */
#include "plots/new_data_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tvx {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NewDataCurve, RegretAndIndexShownForANewValue) {
    struct Case {
        const char* name;
        RegretSpec function;
        double er, x1, x2;
        double regret, index;
    };
    // Apart from counts, the index is regret / ER: 12 against a target of 10 gives 2 squared = 4,
    // and 4 / 2 = 2. Counts ignore ER and take x1 / x2, so 3 / 2 = 1.5; with x2 zero or negative
    // the index is 1 instead of a quotient.
    const Case cases[] = {
        {"quadratic: regret / ER",
         {RegretType::QUADRATC, 10.0, 1.0, 1.0},
         2.0,
         12.0,
         0.0,
         4.0,
         2.0},
        {"goal posts", {RegretType::ATTRIBUT, 0.0, 2.0, 5.0}, 0.5, 5.5, 0.0, 1.0, 2.0},
        {"counts: x1 / x2", {RegretType::NONCEXPT, 0.0, 1.0, 1.0}, 7.0, 3.0, 2.0, 3.0, 1.5},
        {"counts without an expectancy",
         {RegretType::NONCEXPT, 0.0, 1.0, 1.0},
         1.0,
         3.0,
         0.0,
         3.0,
         1.0},
        {"counts with a negative expectancy",
         {RegretType::NONCEXPT, 0.0, 1.0, 1.0},
         1.0,
         3.0,
         -2.0,
         3.0,
         1.0},
    };
    for (const Case& c : cases) {
        NewValueRegret shown = new_value_regret(c.function, c.er, c.x1, c.x2);
        EXPECT_DOUBLE_EQ(shown.regret, c.regret) << c.name;
        EXPECT_DOUBLE_EQ(shown.index, c.index) << c.name;
    }
}

// The cell each single new value falls in, or -1 for none: its whole weight
// lands there and nowhere else.
TEST(NewDataCurve, EachValueFallsInTheCellOfItsIndexOrNowhere) {
    struct Case {
        const char* name;
        RegretType type;
        double ee, er;
        double regret;  // kinds 1-9
        float x1, x2;   // NONCEXPT
        int cell;
    };
    // For kinds other than counts the cell is 100 x (regret x EE / ER) / EE, truncated. Rounding
    // depends on the order of the operations, so rearranging the formula can move a value by one
    // cell. The NONCEXPT rows carry an EE of 9 that must play no part.
    const Case cases[] = {
        {"index 1.00", RegretType::ABSVALUE, 2.0, 4.0, 4.0, 0, 0, 100},
        // (100 x 0.225) / 0.3 truncates to 74; 100 x (0.225 / 0.3) would give 75
        {"the stated order", RegretType::ABSVALUE, 0.3, 1.0, 0.75, 0, 0, 74},
        {"the other way round", RegretType::ABSVALUE, 0.7, 1.0, 0.75, 0, 0, 75},
        {"index 4.00 counts", RegretType::ABSVALUE, 1.0, 1.0, 4.0, 0, 0, 400},
        {"index 4.02 is beyond", RegretType::ABSVALUE, 1.0, 1.0, 4.02, 0, 0, -1},
        {"a sliver below 0 truncates to 0", RegretType::BILINEAR, 1.0, 1.0, -0.005, 0, 0, 0},
        {"index -0.01 is below", RegretType::BILINEAR, 1.0, 1.0, -0.01, 0, 0, -1},
        {"an infinite regret", RegretType::BILINEAR, 1.0, 1.0, kInf, 0, 0, -1},
        {"counts over their expectancy", RegretType::NONCEXPT, 9.0, 1.0, 0, 3.0f, 2.0f, 150},
        {"counts without an expectancy", RegretType::NONCEXPT, 9.0, 1.0, 0, 3.0f, 0.0f, -1},
        {"no counts, no expectancy", RegretType::NONCEXPT, 9.0, 1.0, 0, 0.0f, 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitoringData data;
        data.NewRegret[0] = c.regret;
        // Only the NONCEXPT rows depend on these two. An x2 of 0 keeps the value off the curve
        // here, although new_value_regret shows an index of 1 for it.
        data.NewVar1[0] = c.x1;
        data.NewVar2[0] = c.x2;
        recompute_new_distribution(data, 1, c.type, c.ee, c.er);
        // A single value has the share 1 / 1, so exact comparison holds. Walking the whole grid
        // also catches weight that lands in a second cell.
        for (int j = 0; j < kGridPoints; ++j)
            ASSERT_EQ(data.NewFreq[static_cast<std::size_t>(j)], j == c.cell ? 1.0 : 0.0)
                << "cell " << j;
        EXPECT_EQ(data.NewCumf[400], c.cell >= 0 ? 1.0 : 0.0);
    }
}

TEST(NewDataCurve, SharesOfAllValuesSoFarAndTheirRunningSum) {
    MonitoringData data;
    // Over an ER of 2 these are indexes 0.5, 0.25, 0.5 and 4.5: cells 50, 25, 50 and none, at 1 /
    // 4 each.
    const std::vector<double> regrets = {1.0, 0.5, 1.0, 9.0};  // the last is beyond 4.00
    for (std::size_t i = 0; i < regrets.size(); ++i)
        data.NewRegret[i] = regrets[i];
    data.NewFreq.fill(0.25);  // what an earlier value left goes
    recompute_new_distribution(data, 4, RegretType::QUADRATC, 2.0, 2.0);
    EXPECT_DOUBLE_EQ(data.NewNoncf[0], 1.0);  // regret x EE / ER
    // The value beyond the scale still gets its expectancy stored; it is missing from the curve
    // only.
    EXPECT_DOUBLE_EQ(data.NewExptc[3], 2.0);
    EXPECT_DOUBLE_EQ(data.NewFreq[25], 0.25);
    EXPECT_DOUBLE_EQ(data.NewFreq[50], 0.5);
    // Nothing falls below cell 25, so any remainder of the 0.25 filled in above would show in this
    // sum.
    EXPECT_DOUBLE_EQ(data.NewCumf[24], 0.0);
    EXPECT_DOUBLE_EQ(data.NewCumf[49], 0.25);
    EXPECT_DOUBLE_EQ(data.NewCumf[400], 0.75);  // the curve ends below 1 by the value left out

    // no values yet: an empty curve
    recompute_new_distribution(data, 0, RegretType::QUADRATC, 2.0, 2.0);
    EXPECT_DOUBLE_EQ(data.NewCumf[400], 0.0);
}

}  // namespace
}  // namespace tvx
