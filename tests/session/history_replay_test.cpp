// A keyboard session records its history file; replaying that file in batch
// mode with the same typed answers gives the same stored values, summary and
// output file, byte for byte.
#include <gtest/gtest.h>

#include "session_transcript.h"

namespace tvx::testing {
namespace {

// Of these fields the keyboard run sends values, typed and names as one description, then data;
// the batch run sends typed alone, so the other answers have to come from the history file.
struct ReplayCase {
    const char* label;
    const char* values;   // the answer for single values or pairs
    const char* typed;    // moving option, weight and start-up value: typed in both modes
    const char* names;    // keyboard only
    const char* data;     // keyboard only, before the Q
    const char* listing;  // the stored values as the output file lists them
};

// Where a listing has two columns for one variable, the right one is the value as typed.
// Differences from a start-up value of 10 run 12-10=2, 15-12=3, 11-15=-4; with an empty start-up
// answer the first row repeats 12 instead. The EWMA row shows the average before its own value
// enters: 10 beside 12, then 0.5*12+0.5*10=11 beside 14. Deviations use that same earlier average,
// so 14-11=3.
const ReplayCase kCases[] = {
    {"single values", "1", "0", "alpha{Enter}", "1.25{Enter}5{Enter}-3.5{Enter}",
     "  1.25\n  5.00\n -3.50\n"},
    {"first differences from a start-up value", "1", "110{Enter}", "{Enter}",
     "12{Enter}15{Enter}11{Enter}", "  2.00  12.00\n  3.00  15.00\n -4.00  11.00\n"},
    {"first differences, first value consumed", "1", "1{Enter}", "{Enter}",
     "12{Enter}15{Enter}11{Enter}", " 12.00  12.00\n  3.00  15.00\n -4.00  11.00\n"},
    {"EWMA from a start-up value", "1", "20.5{Enter}10{Enter}", "{Enter}", "12{Enter}14{Enter}",
     " 10.00  12.00\n 11.00  14.00\n"},
    {"deviations from EWMA, first value consumed", "1", "30.5{Enter}{Enter}", "dev{Enter}",
     "10{Enter}12{Enter}14{Enter}", " 10.00  10.00\n  2.00  12.00\n  3.00  14.00\n"},
    {"pairs", "2", "", "left{Enter}right{Enter}",
     "3.5{Enter}4{Enter}1{Enter}2{Enter}2.25{Enter}7{Enter}",
     "  3.50   4.00\n  1.00   2.00\n  2.25   7.00\n"},
};

TEST(HistoryReplay, BatchReplayReproducesTheKeyboardSession) {
    for (const ReplayCase& c : kCases) {
        SCOPED_TRACE(c.label);
        TempDir keyboard_dir;
        std::string description = std::string(c.values) + c.typed + c.names + " ";
        Transcript typed =
            play(keyboard_dir.path(), keyboard_start("run", description) + "y" + c.data +
                                          "q{Enter}" + kThroughSummaryAndExit);
        ASSERT_FALSE(typed.run.script_ran_out) << typed.run.failure;
        std::string output = keyboard_dir.read("run.out");
        EXPECT_NE(output.find(c.listing), std::string::npos) << output;
        std::string history = keyboard_dir.read("run.hst");
        // The replay types no q after the data, so the recorded one has to end the input.
        ASSERT_EQ(history.substr(history.size() - 1), "q");

        // A fresh directory holding just the history means that run.out below can come from
        // nowhere but the replay.
        TempDir batch_dir;
        batch_dir.write("run.hst", history);
        Transcript replayed = play(batch_dir.path(), batch_start(std::string(c.typed) + " ") + "y" +
                                                         kThroughSummaryAndExit);
        ASSERT_FALSE(replayed.run.script_ran_out) << replayed.run.failure;
        EXPECT_EQ(replayed.run.status, 0);
        EXPECT_EQ(batch_dir.read("run.out"), output);    // the picked file's own case
        EXPECT_FALSE(batch_dir.exists("tolvanex.hst"));  // nothing is recorded in batch mode
        // Whether the message appears depends on the case, so the check is that both modes agree,
        // not that it is shown.
        EXPECT_EQ(typed.showed("Restart Count: 1st Observation used for Start-Up."),
                  replayed.showed("Restart Count: 1st Observation used for Start-Up."));
    }
}

TEST(HistoryReplay, KeyboardRecordsEachAnswerAsWritten) {
    TempDir dir;
    Transcript typed =
        play(dir.path(), keyboard_start("", "10alpha{Enter} ") +
                             "{Enter}1.234{Enter}5{Enter}q{Enter}" + kThroughSummaryAndExit);
    ASSERT_FALSE(typed.run.script_ran_out) << typed.run.failure;
    // The option answer 0 is missing here though the output file lists it, which is why a replay
    // needs it typed again. Values are recorded to two decimals, so 1.234 becomes 1.23.
    EXPECT_EQ(dir.read("tolvanex.hst"),
              "1        ...Number of Data Values per Observation\n"
              "   alpha ...Name of Variable Number ONE\n"
              "  1.23\n"
              "  5.00\n"
              "q");
    // The statistics use the value as typed, not the recorded 1.23: the mean is (1.234+5)/2=3.117.
    // The deviation divides by n, not n-1: each value lies 1.883 from the mean, and so the result
    // is 1.883.
    EXPECT_EQ(dir.read("tolvanex.out"),
              "1        ...Number of Data Values per Observation\n"
              "0        ...Moving statistics option\n"
              "   alpha ...Name of Variable Number ONE\n"
              "2        ...Number of Historical Observations\n"
              "Sample Statistics..."
              "\nVariable One Name   = alpha"
              "\nNumber of Values    =    2."
              "\nSample Mean Value   =     3.117."
              "\nSample Std.Deviation=     1.883."
              "\nMaximum Var1 Value  =         5"
              "\nMinimum Var1 Value  =     1.234"
              "\n**********************************************************************\n\n");
}

}  // namespace
}  // namespace tvx::testing
