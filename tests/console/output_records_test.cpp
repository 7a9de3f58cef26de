// The output file's records read back by the formats that write them.
#include "console/files/output_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tvx {
namespace {

// One round-trip case: a record's format, the text that record makes of its values, and the values
// expected back. These are kept as printed text, not numbers, so the decimals and the sign of a
// rounded zero count too: -0.004 must come back as "-0.00".
struct Written {
    const char* what;
    const char* format;
    std::string text;  // as the record writes it
    std::vector<std::string> values;
};

TEST(OutputRecords, EachRecordIsReadBackToTheTextOfItsValues) {
    // Format and text come from the same record object, so only the expected values are spelled
    // out by hand; padding to the field's width is not part of them.
    const std::vector<Written> kRecords = {
        {"a count", kValuesPerObsRecord.format(), kValuesPerObsRecord(2), {"2"}},
        {"a name right-aligned in 8",
         kVariableOneRecord.format(),
         kVariableOneRecord("gauge"),
         {"gauge"}},
        {"a name longer than its width",
         kVariableOneRecord.format(),
         kVariableOneRecord("diameter9"),
         {"diameter9"}},
        {"a %lf", kStartupValueRecord.format(), kStartupValueRecord(-999.0), {"-999.000000"}},
        {"%g and the point of the sentence",
         kStatisticsMeanRecord.format(),
         kStatisticsMeanRecord(40.00936),
         {"40.00936"}},
        {"%g of a whole number before the point",
         kStatisticsMeanRecord.format(),
         kStatisticsMeanRecord(40.0),
         {"40"}},
        {"%g of a whole number at the end",
         kStatisticsMaximumTwoRecord.format(),
         kStatisticsMaximumTwoRecord(13.0),
         {"13"}},
        {"two values",
         kKsCriticalValuesRecord.format(),
         kKsCriticalValuesRecord(0.12, 0.14),
         {"0.12", "0.14"}},
        {"a row of five, negative",
         kCapabilityRowRecord.format(),
         kCapabilityRowRecord(0.96, -0.004, 40.01, 0.0, 0.13),
         {"0.96", "-0.00", "40.01", "0.00", "0.13"}},
        {"not a number", kGammaSlopeRecord.format(), kGammaSlopeRecord(std::nan("")), {"nan"}},
        {"no value, a percent", kSignificantRecord.format(), kSignificantRecord(), {}},
    };
    for (const Written& record : kRecords) {
        SCOPED_TRACE(record.what);
        // Both are passed again to the calls on cut texts below, so the whole record's results
        // have to be compared before that loop.
        std::size_t length = 0;
        std::vector<std::string> values;
        // the record, and what follows it in the file
        ASSERT_EQ(match_record(record.format, record.text + "\nNext", length, values),
                  RecordMatch::kWhole);
        // The match has to end where the record does, leaving "\nNext" for whoever reads the
        // following record.
        EXPECT_EQ(length, record.text.size());
        EXPECT_EQ(values, record.values);
        // the file ending inside it
        for (std::size_t cut = 1; cut < record.text.size(); ++cut)
            EXPECT_EQ(match_record(record.format, record.text.substr(0, cut), length, values),
                      RecordMatch::kCutShort)
                << cut;
    }
}

// Each text strays in one point from what the record prints: three decimals, a plus sign, one
// blank too few, hex, a small "s". The newline after the number matters: a text ending at "0.997"
// could still be the start of "0.9970", which counts as cut short and not as another record.
TEST(OutputRecords, TextThatPrintfWouldNotWriteIsAnotherRecord) {
    std::size_t length = 0;
    std::vector<std::string> values;
    // each followed by the next record
    for (const char* text : {"\nSlope =  0.997\n", "\nSlope =  +0.9967\n", "\nSlope = 0.9967\n",
                             "\nSlope =  0x1p-1\n", "\nslope =  0.9967\n"})
        EXPECT_EQ(match_record(kGammaSlopeRecord.format(), text, length, values),
                  RecordMatch::kOther)
            << text;
}

TEST(OutputRecords, EveryRegretKindHasItsTypeLineAndParameters) {
    for (int code = 0; code <= 9; ++code) {
        const RegretTypeRecord* record = regret_type_record(code);
        ASSERT_NE(record, nullptr) << code;
        std::string text = regret_function_record(code, 40.0, 0.05, 2.0);
        std::size_t lines = 0;
        // Each line of the text starts with its newline, so counting newlines counts lines: code 7
        // gives three, the type line and two parameters.
        for (char c : text)
            lines += c == '\n';
        EXPECT_EQ(lines, 1 + record->parameters.size()) << code;
        EXPECT_EQ(text.rfind("\nRegret Type:", 0), 0u);
    }
    // A code without a record gives null here and an empty text from the function below, so
    // callers must check before dereferencing.
    EXPECT_EQ(regret_type_record(-1), nullptr);
    EXPECT_EQ(regret_function_record(-1, 0, 0, 0), "");
    // The third value, 1.0, appears nowhere in the text, as this kind prints two parameters only.
    EXPECT_EQ(regret_function_record(7, 250.0, 5.0, 1.0),
              "\nRegret Type:  LOGISTIC"
              "\nTARGET  = Value corresponding to ZERO REGRET =  250.0000"
              "\nPARM1  = HALF-WIDTH from Target with regret at half MAX. =    5.0000");
}

}  // namespace
}  // namespace tvx
