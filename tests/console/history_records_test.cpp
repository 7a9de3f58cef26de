// The history file's lines and the variable-name cut shared by the keyboard
// session and the importer.
#include "console/files/history_records.h"

#include <gtest/gtest.h>

#include "console/answers/history_answers.h"

namespace tvx {
namespace {

TEST(HistoryRecords, VariableNamesAreCutAsTheSessionCutsThem) {
    struct Case {
        const char* answer;
        const char* name;
    };
    const Case cases[] = {
        {"abc.def", "abc"},            // cut before the first "."
        {"abcdefghij", "abcdefghi"},   // at most 9 characters
        {"  Wall thickness", "Wall"},  // the first word
        {".hidden", "variable1"},      // nothing before the "."
        {"", "variable1"},             // an empty answer keeps the default
        {" \t\r\n", "variable1"},      // blanks alone too
        {"d[mm],x", "d[mm],x"},        // anything else stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(variable_name_from_answer(c.answer, "variable1"), c.name) << c.answer;
}

TEST(HistoryRecords, Lines) {
    EXPECT_EQ(values_per_obs_record(2), "2        ...Number of Data Values per Observation\n");
    EXPECT_EQ(variable_name_record(1, "alpha"), "   alpha ...Name of Variable Number ONE\n");
    EXPECT_EQ(variable_name_record(2, "abcdefghi"), "abcdefghi ...Name of Variable Number TWO\n");
    EXPECT_EQ(observation_record(1.234f, 0.0f, false), "  1.23\n");
    EXPECT_EQ(observation_record(-4.0f, 11.0f, true), " -4.00  11.00\n");
    EXPECT_TRUE(observation_records_both(2, 0));
    EXPECT_TRUE(observation_records_both(1, 3));
    EXPECT_FALSE(observation_records_both(1, 0));
}

}  // namespace
}  // namespace tvx
