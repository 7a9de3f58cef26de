// Data entry: hand-edited history files, unreadable values, the quit text,
// the full history and a file beyond it, answers at their length limit, keys
// typed ahead of the variable name, and records that survive a killed
// session.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "session_transcript.h"

namespace tvx::testing {
namespace {

std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// A batch file replayed with the stored values listed in the output file.
struct ReplayedFile {
    const char* label;
    std::string file;
    const char* typed;  // moving statistics answers, typed in batch mode too
    std::string listing;
    int count;
    std::vector<const char*> messages;
};

TEST(DataEntry, HandEditedHistoryFiles) {
    const ReplayedFile cases[] = {
        {"junk lines and no quit line: the file's observations, and a word on its end",
         "1\n   alpha\n1.5\nabc\n\n2.5\n",
         "0",
         "  1.50\n  0.00\n  0.00\n  2.50\n4        ...",
         4,
         {"Enter an actual value...0 assumed.",
          "edited.hst ends without its end line (q): 4 Observations were read."}},
        {"cut in its last line, and the first value consumed as the start-up value",
         "1\nv\n12\n15\n1",
         "1{Enter}",
         "  3.00  15.00\n-14.00   1.00\n2        ...",
         2,
         {"Restart Count", "edited.hst ends without its end line (q): 2 Observations were read."}},
        {"pairs cut after a line",
         "2\na\nb\n3.5 4\n1 2\n",
         "",
         "  3.50   4.00\n  1.00   2.00\n2        ...",
         2,
         {"edited.hst ends without its end line (q): 2 Observations were read."}},
        {"values that no float holds are never stored",
         "1\nx\nnan\ninf\n1e40\n-1e39\n0x1p4\n7\nquit\n",
         "0",
         "  0.00\n  0.00\n  0.00\n  0.00\n  0.00\n  7.00\n6        ...",
         6,
         {"Enter an actual value...0 assumed."}},
        {"a pair line with one number",
         "2\na\nb\n3.5 4\n5\n1e40 2\nq",
         "",
         "  3.50   4.00\n  0.00   0.00\n  0.00   0.00\n3        ...",
         3,
         {"Error ...0 0 assumed."}},
        {"a file of first differences replayed without moving statistics",
         "1\nv\n 12.00  12.00\n  3.00  15.00\n -4.00  11.00\nq",
         "0",
         " 12.00\n  3.00\n -4.00\n3        ...",
         3,
         {}},
        {"transformed single values whose raw value no float holds",
         "1\nv\n  1.00  2.00\n  3.00  1e40\n  5.00   nan\nq",
         "1{Enter}",
         "  2.00   2.00\n -2.00   0.00\n  0.00   0.00\n2        ...",
         2,
         {"Restart Count", "Enter an actual value...0 assumed."}},
        {"a line longer than the buffer and a name of 200 characters",
         "1\n" + std::string(200, 'n') + "\n5" + std::string(300, 'x') + "\nq",
         "0",
         "nnnnnnnnn ...Name of Variable Number ONE\n  5.00\n  0.00\n2        ...",
         2,
         {}},
    };
    for (const ReplayedFile& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.write("edited.hst", c.file);
        Transcript t = play(dir.path(),
                            batch_start(std::string(c.typed) + " ") + "y" + kThroughSummaryAndExit);
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        std::string output = dir.read("edited.out");
        EXPECT_NE(output.find(c.listing), std::string::npos) << output.substr(0, 400);
        EXPECT_NE(
            output.find(std::to_string(c.count) + "        ...Number of Historical Observations\n"),
            std::string::npos);
        for (const char* message : c.messages)
            EXPECT_TRUE(t.showed(message)) << message;
    }
}

// A file with no observation to replay is refused before it is read, and
// the session goes on from the keyboard, as for a file that cannot be read.
TEST(DataEntry, AHistoryFileWithoutObservationsIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"empty", ""},
        {"the set-up lines alone", "1        ...Number\n   alpha ...Name\n"},
        {"the set-up lines of pairs and their quit line", "2\na\nb\nq"},
        {"blank lines", "1\nv\n\n  \n"},
    };
    for (const auto& [label, file] : cases) {
        SCOPED_TRACE(label);
        TempDir dir;
        dir.write("edited.hst", file);
        Transcript t = play(dir.path(), "B{Enter} {Enter}{Enter} " + std::string("{Enter}{Enter}") +
                                            "{Enter} {Enter}q{Enter}" + kThroughSummaryAndExit);
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_TRUE(t.showed("The Batch Input file edited.hst holds no observation to replay."));
        EXPECT_TRUE(t.showed("...using Keyboard Input from standard Infile, stdin."));
        EXPECT_EQ(dir.read("edited.hst"), file);
        EXPECT_NE(dir.read("edited.out").find("0        ...Number of Historical Observations"),
                  std::string::npos);
        EXPECT_EQ(t.run.status, 0);
    }
}

TEST(DataEntry, BinaryFileAsHistory) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 167 + i / 7) & 0xFF);
    dir.write("noise.hst", bytes);
    Transcript t = play(dir.path(), batch_start("0 ") + "y" + kThroughSummaryAndExit);
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_EQ(t.run.status, 0);
    EXPECT_TRUE(t.showed("Data Entry Complete..."));
}

TEST(DataEntry, QuitTextIsRecordedAsTyped) {
    for (const char* quit : {"q", "Q", "quit", "Quit"}) {
        SCOPED_TRACE(quit);
        TempDir dir;
        // a minus sign alone and an empty answer are taken as 0
        Transcript t =
            play(dir.path(), keyboard_start("", "10{Enter} ") + "{Enter}-{Enter}{Enter}" + quit +
                                 "{Enter}" + kThroughSummaryAndExit);
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        std::string history = dir.read("tolvanex.hst");
        EXPECT_EQ(history.substr(history.find("ONE\n") + 4),
                  std::string("  0.00\n  0.00\n") + quit);
        EXPECT_TRUE(t.showed("Enter an actual value...0 assumed."));
    }
}

TEST(DataEntry, QuitAtTheSecondValueOfAPair) {
    TempDir dir;
    Transcript t =
        play(dir.path(), keyboard_start("", "2{Enter}{Enter} ") +
                             "{Enter}1{Enter}2{Enter}3{Enter}q{Enter}" + kThroughSummaryAndExit);
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    std::string history = dir.read("tolvanex.hst");
    EXPECT_EQ(history.substr(history.find("TWO\n") + 4), "  1.00   2.00\nq");
    EXPECT_NE(dir.read("tolvanex.out").find("1        ...Number of Historical Observations"),
              std::string::npos);
}

TEST(DataEntry, TheTwelveHundredthObservationEndsEntry) {
    TempDir dir;
    // no Q: a 1201st prompt would swallow the keys meant for the summary and the menu
    SessionRun run =
        run_session(dir.path(), keyboard_start("", "10{Enter} ") + "{Enter}" +
                                    repeated("1{Enter}", 1200) + kThroughSummaryAndExit);
    ASSERT_FALSE(run.script_ran_out) << run.failure;
    EXPECT_NE(dir.read("tolvanex.out").find("1200        ...Number of Historical Observations"),
              std::string::npos);
    std::string history = dir.read("tolvanex.hst");
    EXPECT_EQ(history.substr(history.size() - 7), "  1.00\n");  // no quit line
}

// A history file longer than the history: the first 1200 observations are
// taken, the user is told how many more the file held, and the output file
// is the one that a file of just those observations gives.
TEST(DataEntry, AHistoryFileBeyondTheFullHistory) {
    struct Case {
        const char* label;
        const char* typed;  // the moving statistics answers
        int taken_lines;    // the lines that make the 1200 observations
        std::string rest;   // what the longer file holds after them
        const char* message;
    };
    const Case cases[] = {
        {"1300 lines", "0", 1200, repeated("2.5\n", 100) + "q",
         "100 more in edited.hst were left out."},
        {"blank lines are no observations", "0", 1200, "2.5\n  \n\n2.5\n",
         "2 more in edited.hst were left out."},
        // the first line is consumed as the start-up value
        {"first differences", "1{Enter}", 1201, "2.5\n2.5\nq",
         "2 more in edited.hst were left out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir exact, longer;
        std::string taken = "1\nv\n" + repeated("1.5\n", c.taken_lines);
        exact.write("edited.hst", taken + "q");
        longer.write("edited.hst", taken + c.rest);
        std::string script = batch_start(std::string(c.typed) + " ") + "y" + kThroughSummaryAndExit;
        Transcript full = play(exact.path(), script);
        Transcript t = play(longer.path(), script);
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_TRUE(t.showed("History Full...only the first 1200 Observations were taken;"));
        EXPECT_TRUE(t.showed(c.message)) << t.screen_with("History Full");
        EXPECT_FALSE(full.showed("History Full"));
        std::string output = longer.read("edited.out");
        EXPECT_NE(output.find("1200        ...Number of Historical Observations"),
                  std::string::npos);
        EXPECT_TRUE(output == exact.read("edited.out"));  // the files are long: no diff
    }
}

// Answers of more than one key end at Enter only, so that the Enter that
// follows an answer of full length never answers the next prompt.
TEST(DataEntry, AnswersAtTheirLengthLimitWaitForEnter) {
    TempDir dir;
    Transcript t = play(dir.path(), keyboard_start("", "10abcdefghijkl{Enter} ") +
                                        "{Enter}12345678{Enter}123456789{Enter}q{Enter}" +
                                        kThroughSummaryAndExit);
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_FALSE(t.showed("Enter an actual value...0 assumed."));
    EXPECT_EQ(dir.read("tolvanex.hst"),
              "1        ...Number of Data Values per Observation\n"
              "abcdefghi ...Name of Variable Number ONE\n"
              "12345678.00\n12345678.00\nq");
}

// A keyboard on which the user typed ahead: the keys wait in the terminal,
// which hands them over one at each key wait, or all at once when the
// program polls the keyboard.
class TypedAhead : public ScriptedFrontEnd {
  public:
    using ScriptedFrontEnd::ScriptedFrontEnd;
    bool wait_for_input(Machine& machine) override {
        if (ready.empty()) return ScriptedFrontEnd::wait_for_input(machine);
        machine.push_key(key_of(ready.front()));
        ready.erase(0, 1);
        return true;
    }
    bool poll_input(Machine& machine) override {
        for (char c : ready)
            machine.push_key(key_of(c));
        ready.clear();
        return true;
    }
    std::string ready;

  private:
    static PcKey key_of(char c) {
        return c == '\r' ? key::kEnter : key_for_char(static_cast<unsigned char>(c));
    }
};

// Keys typed ahead of the moving statistics answers are dropped, also those
// the terminal still holds, before the variable's name is asked.
TEST(DataEntry, KeysTypedAheadOfTheNameAreDiscarded) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    machine.set_clock(make_stepping_clock());
    machine.set_poll_interval(std::chrono::milliseconds(0));  // the keys are there at once
    // single values, first differences from the start-up value 0, the default name
    TypedAhead keys(keyboard_start("", "110{Enter}{Enter}") + "Q");
    // typed while the program waits for the Enter that ends the start-up value
    bool typed = false;
    keys.on_key_wait([&](const Machine& m) {
        if (typed ||
            screen_text(m).find("Which Start-Up Value ? [-999.0] : 0") == std::string::npos)
            return;
        keys.ready = "zzz\r";
        typed = true;
    });
    machine.attach(&keys);
    try {
        EXPECT_EQ(run_program(machine).status, 0);
    } catch (const ScriptExhausted& exhausted) {
        ADD_FAILURE() << exhausted.what();
    }
    EXPECT_NE(dir.read("tolvanex.hst").find("variable1 ...Name of Variable Number ONE"),
              std::string::npos)
        << dir.read("tolvanex.hst");
}

TEST(DataEntry, MovingStatisticsAnswersAreClamped) {
    struct Case {
        const char* typed;
        const char* recorded;
    };
    const Case cases[] = {
        {"20.05{Enter}{Enter}",
         "0.100000 ...Short-Term-Memory Weight\n"
         "-999.000000 ...Start-Up Value (-999=>NONE)\n"},
        {"31{Enter}-999.5{Enter}",
         "0.900000 ...Short-Term-Memory Weight\n"
         "-999.500000 ...Start-Up Value (-999=>NONE)\n"},
        {"2{Enter}-999{Enter}",
         "0.200000 ...Short-Term-Memory Weight\n"
         "-999.000000 ...Start-Up Value (-999=>NONE)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TempDir dir;
        play(dir.path(), keyboard_start("", std::string("1") + c.typed + "{Enter}") + "Q");
        EXPECT_NE(dir.read("tolvanex.out").find(c.recorded), std::string::npos)
            << dir.read("tolvanex.out");
    }
}

// Every accepted observation is in the history file even when the process
// is killed in the middle of data entry.
TEST(DataEntry, RecordsSurviveAKilledSession) {
    TempDir dir;
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ScriptedMachine scripted(dir.path(),
                                 keyboard_start("", "10{Enter} ") + "y1{Enter}2{Enter}3{Enter}");
        scripted.front_end.on_key_wait([](const Machine& m) {
            if (screen_text(m).find("Observation  4 - Enter") != std::string::npos)
                ::kill(::getpid(), SIGKILL);
        });
        try {
            run_program(scripted.machine);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::string history = dir.read("tolvanex.hst");
    EXPECT_EQ(history.substr(history.find("ONE\n") + 4), "  1.00\n  2.00\n  3.00\n");
    EXPECT_NE(dir.read("tolvanex.out").find("  1.00\n  2.00\n  3.00\n"), std::string::npos);
}

}  // namespace
}  // namespace tvx::testing
