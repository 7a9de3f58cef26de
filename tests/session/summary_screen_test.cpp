// The summary as the user sees it: the histogram lines, and the count alone
// when there is no observation.
#include <gtest/gtest.h>

#include "session_transcript.h"

namespace tvx::testing {
namespace {

TEST(SummaryScreen, HistogramOfFourValues) {
    TempDir dir;
    // The deviation divides by N: (2.25 + 0.25 + 0.25 + 2.25) / 4 = 1.25, whose root is 1.118034.
    Transcript t = play(dir.path(), keyboard_start("", "10{Enter} ") +
                                        "{Enter}1{Enter}2{Enter}3{Enter}4{Enter}q{Enter}" +
                                        kThroughSummaryAndExit);
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_TRUE(t.showed("Var1 Std.Deviation =  1.118034"));
    EXPECT_TRUE(t.showed("Var1 Variance      =      1.25"));
    std::string histogram = t.screen_with("LowLimit Freq       Press a Key...");
    const std::string bar(50, '*');
    // Twenty classes of width 0.15 start at 1, so 1, 2, 3 and 4 fall in those starting at 1, 1.9,
    // 2.95 and 3.85. The fullest class holds one value, so each of the four gets the full 50
    // stars.
    for (const char* line :
         {"     3.85   1 ", "     2.95   1 ", "      1.9   1 ", "        1   1 "})
        EXPECT_NE(histogram.find(line + bar), std::string::npos) << line << "\n" << histogram;
    EXPECT_NE(histogram.find("      3.7   0  "), std::string::npos) << histogram;  // no bar
}

TEST(SummaryScreen, NoObservationShowsTheCountOnly) {
    TempDir dir;
    Transcript t = play(dir.path(), kToMenu + "x");
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    std::string summary = t.screen_with("Variable One Name  = variable1");
    // screen_with gives "" when no screen matches, and the check for a missing "Mean Value" would
    // pass on that. Finding the count here proves that a summary was really shown.
    EXPECT_NE(summary.find("Number of Values   =    0"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("Mean Value"), std::string::npos) << summary;
    EXPECT_EQ(dir.read("tolvanex.out").find("Sample Statistics"), std::string::npos);
}

TEST(SummaryScreen, EqualValuesHaveNoHistogramAndNoOutputBlock) {
    TempDir dir;
    Transcript t = play(dir.path(), keyboard_start("", "10{Enter} ") +
                                        "{Enter}7{Enter}7{Enter}q{Enter}" + kThroughSummaryAndExit);
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_TRUE(t.showed("Var1 Std.Deviation =         0"));
    // showed searches the screens of all key waits, so a histogram at any of them fails the test.
    EXPECT_FALSE(t.showed("20-Line Data Histogram"));
    EXPECT_EQ(dir.read("tolvanex.out").find("Sample Statistics"), std::string::npos);
}

}  // namespace
}  // namespace tvx::testing
