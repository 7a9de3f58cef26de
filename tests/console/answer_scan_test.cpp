// Answers scanned as the formatted scan would, without its unsafe corners:
// no nan, inf or hex from a file, nothing beyond float range stored.
#include "console/answers/answer_scan.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

TEST(AnswerScan, FloatAnswers) {
    struct Case {
        const char* text;
        RealScan scan;
        float value;
    };
    const Case cases[] = {
        {"  1.23\n", RealScan::kValue, 1.23f},
        {"12abc", RealScan::kValue, 12.0f},  // the number, the rest ignored
        {"-.5", RealScan::kValue, -0.5f},
        {"5.", RealScan::kValue, 5.0f},
        {"2e3", RealScan::kValue, 2000.0f},
        {"2e", RealScan::kValue, 2.0f},    // an exponent needs digits
        {"0x10", RealScan::kValue, 0.0f},  // no hex: the 0 only
        {"-3.4e38", RealScan::kValue, -3.4e38f},
        {"1e-50", RealScan::kValue, 0.0f},  // underflow is a tiny number, not an error
        {"1e40", RealScan::kOutOfRange, 0.0f},
        {"-1e39", RealScan::kOutOfRange, 0.0f},
        {"1e400", RealScan::kOutOfRange, 0.0f},
        {"nan", RealScan::kOutOfRange, 0.0f},  // what "%f" reads as numbers, no float holds
        {"inf", RealScan::kOutOfRange, 0.0f},
        {"-Infinity", RealScan::kOutOfRange, 0.0f},
        {"n", RealScan::kNone, 0.0f},
        {"-", RealScan::kNone, 0.0f},
        {".", RealScan::kNone, 0.0f},
        {"", RealScan::kNone, 0.0f},
        {"quit", RealScan::kNone, 0.0f},
        // rounded once, to the nearest float, as "%f" does (through a double
        // first these three would come out one step lower)
        {"0.5000000298023224", RealScan::kValue, 0.50000006f},
        {"1.0000000596046448", RealScan::kValue, 1.00000012f},
        {"2.0000001192092896", RealScan::kValue, 2.00000024f},
        {"3.4028235e38", RealScan::kValue, 3.4028235e38f},  // rounds to the largest float
        {"3.4028236e38", RealScan::kOutOfRange, 0.0f},
    };
    for (const Case& c : cases) {
        float value = 0.0f;
        EXPECT_EQ(scan_float(c.text, value), c.scan) << c.text;
        if (c.scan == RealScan::kValue) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(AnswerScan, PairsAndIntegersAndWords) {
    float a = 9, b = 9;
    EXPECT_EQ(scan_two_floats("  3.50   4.00\n", a, b), 2);
    EXPECT_FLOAT_EQ(a, 3.5f);
    EXPECT_FLOAT_EQ(b, 4.0f);
    EXPECT_EQ(scan_two_floats("1.0-2.0", a, b), 2);
    EXPECT_FLOAT_EQ(b, -2.0f);
    EXPECT_EQ(scan_two_floats("7 x", a, b), 1);
    EXPECT_EQ(scan_two_floats("7 1e40", a, b), 1);
    EXPECT_EQ(scan_two_floats("1e40 7", a, b), 0);

    int n = 5;
    EXPECT_TRUE(scan_int("2        ...Number of Data Values per Observation\n", n));
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(scan_int("99999999999", n));
    EXPECT_FALSE(scan_int("-", n));
    EXPECT_EQ(n, 2);

    EXPECT_EQ(first_word("   alpha ...Name of Variable Number ONE\n", 9), "alpha");
    EXPECT_EQ(first_word(std::string(200, 'n').c_str(), 9), "nnnnnnnnn");
    EXPECT_EQ(first_word(" \t\n", 9), "");
}

}  // namespace
}  // namespace tvx
