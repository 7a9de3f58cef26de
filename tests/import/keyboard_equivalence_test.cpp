// An import writes the history file that a keyboard session writes when
// the same answers and values are typed: byte for byte, moving statistics
// and the consumed start-up value included.
#include <gtest/gtest.h>

#include "import/import_fixture.h"
#include "session/session_transcript.h"

namespace tvx::testing {
namespace {

// Produces each history twice and compares the bytes. The import reads table with options; the
// session, played in a temporary directory, gets description and then typed as keystrokes and
// writes run.hst. The two halves of a case must describe the same data by hand: options and
// description have to agree on the moving statistic, weight, start-up value and names, and typed
// has to hold the chosen cells row by row with decimal points.
struct Equivalence {
    const char* label;
    std::string table;
    TableImportOptions options;
    std::string description;  // the data description's keys
    std::vector<std::string> typed;
    bool quit = true;  // entry ends with Q rather than a full history
};

// The weight is set even for option 1, whose keys in the cases below contain no weight.
TableImportOptions moving(int option, double weight, double startup) {
    TableImportOptions o;
    o.answers.moving_option = option;
    o.answers.ewma_weight = weight;
    o.answers.startup_value = startup;
    return o;
}

std::string column_of(const std::vector<std::string>& values, const char* header) {
    std::string text = std::string(header) + "\n";
    for (const std::string& value : values)
        text += value + "\n";
    return text;
}

std::vector<std::string> counting(int count) {
    std::vector<std::string> values;
    // Gives "0.0", "1.1" and so on; at i = 98 the value is "1.8". The repeating pattern keeps
    // neighbouring values different and the numbers small.
    for (int i = 0; i < count; ++i)
        values.push_back(std::to_string(i % 97) + "." + std::to_string(i % 10));
    return values;
}

TEST(KeyboardEquivalence, ImportWritesWhatTheKeyboardSessionWrites) {
    // One more than the 1200 a history holds, because the first value is consumed as the start-up
    // value.
    std::vector<std::string> long_run = counting(1201);
    // The description keys start with the values per observation and the moving option.
    // "1110{Enter}v{Enter} " is one value, option 1, start-up value 10, name v; for the values 12,
    // 15, 11 the differences are 2, 3 and -4. A bare {Enter} takes the default, which is why those
    // cases pass -999 or a weight of 0.2.
    const Equivalence cases[] = {
        {"single values, decimal commas, the header's name cut",
         "Nr;Diameter [mm]\n1;1,234\n2;-0,005\n\n3;12\n",
         [] {
             TableImportOptions o;
             o.table.columns = {"2"};
             return o;
         }(),
         "10Diameter{Enter} ",
         {"1.234", "-0.005", "12"}},
        {"pairs with their names",
         "\"left\",\"right side\"\n3.5,4\n1,2\n2.25,7\n",
         [] {
             TableImportOptions o;
             o.table.pairs = true;
             o.table.columns = {"1", "2"};
             return o;
         }(),
         "2left{Enter}right{Enter} ",
         {"3.5", "4", "1", "2", "2.25", "7"}},
        {"first differences from a start-up value",
         column_of({"12", "15", "11"}, "v"),
         moving(1, 0.2, 10),
         "1110{Enter}v{Enter} ",
         {"12", "15", "11"}},
        {"first differences, the first value consumed",
         column_of({"12", "15", "11"}, "v"),
         moving(1, 0.2, -999),
         "11{Enter}v{Enter} ",
         {"12", "15", "11"}},
        {"EWMA with weight and start-up value",
         column_of({"12", "14", "13.3"}, "v"),
         moving(2, 0.5, 10),
         "12.5{Enter}10{Enter}v{Enter} ",
         {"12", "14", "13.3"}},
        {"deviations from EWMA, default weight, first value consumed",
         column_of({"10", "12", "14", "9.87"}, "dev"),
         moving(3, 0.2, -999),
         "13{Enter}{Enter}dev{Enter} ",
         {"10", "12", "14", "9.87"}},
        {"a weight below the range is clamped as typed",
         column_of({"1", "2", "4"}, "v"),
         moving(2, 0.05, 0),
         "12.05{Enter}0{Enter}v{Enter} ",
         {"1", "2", "4"}},
        {"three decimals scaled into whole numbers, as if typed so",
         "Gauge\n24.967\n25.033\n0.1234\n",
         [] {
             TableImportOptions o;
             o.scale = 1000;
             return o;
         }(),
         "10Gauge{Enter} ",
         {"24967", "25033", "123.4"}},
        {"a column counting the rows passed over",
         "Sample,d\n1,2.5\n2,3.25\n3,1\n",
         {},
         "10d{Enter} ",
         {"2.5", "3.25", "1"}},
        {"one column of decimal commas",
         "Diameter\n10,25\n9,5\n\"-7,11\"\n",
         {},
         "10Diameter{Enter} ",
         {"10.25", "9.5", "-7.11"}},
        {"1201 values with the first consumed fill the history", column_of(long_run, "v"),
         moving(1, 0.2, -999), "11{Enter}v{Enter} ", long_run, false},
    };
    for (const Equivalence& c : cases) {
        SCOPED_TRACE(c.label);
        TableImport import = import_string(c.table, c.options);
        ASSERT_FALSE(import.failed) << describe_input_error("table", import.error);

        std::string data;
        for (const std::string& value : c.typed)
            data += value + "{Enter}";
        // A full history ends data entry by itself, and a quit answer sent then would be read by
        // whatever the session asks next.
        if (c.quit) data += std::string(kImportQuitAnswer) + "{Enter}";
        // Every case writes run.hst, so each needs its own directory.
        TempDir dir;
        Transcript typed = play(
            dir.path(), keyboard_start("run", c.description) + "n" + data + kThroughSummaryAndExit);
        // A script that ran out means the session was still waiting for keys; comparing its file
        // would then only hide the real cause.
        ASSERT_FALSE(typed.run.script_ran_out) << typed.run.failure;
        EXPECT_EQ(import.history.text, dir.read("run.hst"));
    }
}

}  // namespace
}  // namespace tvx::testing
