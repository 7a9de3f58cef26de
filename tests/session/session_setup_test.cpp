// Session set-up: the file names, their fallbacks, the batch file picked or
// missing, and Q at the two quit points.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "session_transcript.h"

namespace tvx::testing {
namespace {

// Keyboard set-up with two typed names, ended by Q at the quit prompt.
std::string named_setup(const std::string& history, const std::string& output) {
    return "K" + history + "{Enter}" + output + "{Enter}q";
}

TEST(SessionSetup, TypedNamesAndQuitLeaveTheFilesEmpty) {
    struct Case {
        const char* history_answer;
        const char* output_answer;
        const char* offered;  // the output prompt's default
        const char* history_file;
        const char* output_file;
        const char* regret_file;
    };
    const Case cases[] = {
        {"", "", "[tolvanex.out]", "tolvanex.hst", "tolvanex.out", "tolvanex.xxx"},
        {"Data.Hst", "", "[Data.out]", "Data.hst", "Data.out", "Data.xxx"},
        {"TOLVANEX", "", "[tolvanex.out]", "TOLVANEX.hst", "tolvanex.out", "tolvanex.xxx"},
        {"abcdefghi", "", "[abcdefgh.out]", "abcdefgh.hst", "abcdefgh.out", "abcdefgh.xxx"},
        // keys past the 9th are refused, so no tail reaches the next prompt
        {"abcdefghijkl", "", "[abcdefgh.out]", "abcdefgh.hst", "abcdefgh.out", "abcdefgh.xxx"},
        {"", "Rep.txt", "[tolvanex.out]", "tolvanex.hst", "Rep.out", "Rep.xxx"},
        // every file lives in the current directory: a typed directory is dropped
        {"sub/run1", "..\\out", "[run1.out]", "run1.hst", "out.out", "out.xxx"},
        {"a:b c", " ", "[b.out]", "b.hst", "b.out", "b.xxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.history_answer);
        TempDir dir;
        Transcript t = play(dir.path(), named_setup(c.history_answer, c.output_answer));
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_EQ(t.run.status, 0);
        EXPECT_TRUE(t.run.farewell.empty());
        EXPECT_TRUE(t.showed(c.offered)) << t.run.screen;
        for (const char* name : {c.history_file, c.output_file, c.regret_file}) {
            EXPECT_TRUE(dir.exists(name)) << name;
            EXPECT_EQ(dir.read(name), "") << name;
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  3);
    }
}

// Starting again, even only to quit, keeps the last history one generation
// deep and says where; the output file is emptied as before, and an empty file is not kept.
// An earlier session's history, with one observation.
const std::string kDayOne = "1\nv\n10.5\nq";

TEST(SessionSetup, AnEarlierHistoryIsKeptBesideIt) {
    TempDir dir;
    dir.write("tolvanex.hst", kDayOne);
    dir.write("tolvanex.hst.bak", "older\n");
    dir.write("tolvanex.out", "an earlier run\n");
    for (int day = 2; day <= 3; ++day) {
        SCOPED_TRACE(day);
        Transcript t = play(dir.path(), named_setup("", ""));
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_EQ(dir.read("tolvanex.hst"), "");
        EXPECT_EQ(dir.read("tolvanex.hst.bak"), kDayOne);
        EXPECT_EQ(dir.read("tolvanex.out"), "");
        EXPECT_FALSE(dir.exists("tolvanex.out.bak"));
        EXPECT_FALSE(dir.exists("tolvanex.xxx.bak"));
        // quitting at once says no more than where the earlier history went,
        // and day two's history was empty
        if (day == 3)
            EXPECT_EQ(t.run.farewell, "");
        else
            EXPECT_EQ(t.run.farewell, "\n\tThe earlier tolvanex.hst was kept as... " +
                                          std::filesystem::absolute(dir.path() / "tolvanex.hst.bak")
                                              .lexically_normal()
                                              .string() +
                                          "\n\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              4);
}

// Sessions that quit at once, after the description or killed before a
// value, never cost the copy of the last history that holds observations;
// a scratch copy that a session killed while copying left goes at the next
// start.
TEST(SessionSetup, StartingAgainAndAgainKeepsTheLastHistory) {
    TempDir dir;
    dir.write("tolvanex.hst", kDayOne);
    dir.write(".tolvanex.hst.bak.Zq81cX", "half a cop");
    const std::string after_description = keyboard_start("", "10{Enter}") + "Q";
    for (const std::string& script : {after_description, after_description, named_setup("", "")}) {
        Transcript t = play(dir.path(), script);
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_EQ(dir.read("tolvanex.hst.bak"), kDayOne);
    }
    EXPECT_FALSE(dir.exists(".tolvanex.hst.bak.Zq81cX"));
    EXPECT_EQ(dir.read("tolvanex.hst"), "");

    // killed after two values: the file has no quit line, and is kept
    Transcript killed =
        play(dir.path(), keyboard_start("", "10{Enter} ") + "{Enter}4{Enter}5{Enter}");
    ASSERT_TRUE(killed.run.script_ran_out);
    std::string two_values = dir.read("tolvanex.hst");
    EXPECT_TRUE(two_values.ends_with("  4.00\n  5.00\n")) << two_values;
    for (int start = 0; start < 2; ++start)
        play(dir.path(), after_description);
    EXPECT_EQ(dir.read("tolvanex.hst.bak"), two_values);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              4);  // .hst, .hst.bak, .out, .xxx: no lock, no scratch file
}

TEST(SessionSetup, TheRemindersSayWhereTheEarlierHistoryIsKept) {
    TempDir dir;
    dir.write("tolvanex.hst", kDayOne);
    Transcript t = play(dir.path(), kToMenu + "x");
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    std::string copy =
        std::filesystem::absolute(dir.path() / "tolvanex.hst.bak").lexically_normal().string();
    EXPECT_NE(t.run.farewell.find("\tas Batch History Input file to replay the present session."
                                  "\n\n\tThe earlier tolvanex.hst was kept as... " +
                                  copy + "\n\n"),
              std::string::npos)
        << t.run.farewell;
    EXPECT_EQ(t.run.status, 0);
}

// When the copy cannot be made the history is left alone: no file of that
// name is written, and the user is told why.
TEST(SessionSetup, AHistoryThatCannotBeKeptIsLeftAlone) {
    TempDir dir;
    dir.write("tolvanex.hst", kDayOne);
    std::filesystem::create_directories(dir.path() / "tolvanex.hst.bak" / "full");
    Transcript t = play(dir.path(), "K{Enter}{Enter}" + kFromSetupToMenu + "x");
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_EQ(dir.read("tolvanex.hst"), kDayOne);
    EXPECT_TRUE(t.showed("tolvanex.hst is left as it was: its contents could not be kept as"));
    EXPECT_TRUE(t.showed("Cannot open default Keyboard file : tolvanex.hst."));
    EXPECT_EQ(t.run.farewell.find("Batch History Input file..."), std::string::npos);
    // the values typed went nowhere: the reminders say which file and why
    EXPECT_NE(t.run.farewell.find("TOLVANEX could not complete the file... tolvanex.hst\n\n\tThis "
                                  "file was NOT WRITTEN: it holds an earlier session's data, "
                                  "since\n\tits contents could not be kept as tolvanex.hst.bak ("),
              std::string::npos)
        << t.run.farewell;
    EXPECT_EQ(t.run.status, kFilesNotWholeStatus);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              4);  // no scratch copy left behind: the history, the copy's name, .out, .xxx
}

TEST(SessionSetup, QuitAfterTheDescription) {
    TempDir dir;
    Transcript t = play(dir.path(), keyboard_start("", "10alpha{Enter}") + "Q");
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_EQ(t.run.status, 0);
    EXPECT_TRUE(t.run.farewell.empty());
    EXPECT_EQ(dir.read("tolvanex.hst"),
              "1        ...Number of Data Values per Observation\n"
              "   alpha ...Name of Variable Number ONE\n");
}

// Files that cannot be created: names taken by directories (which stops root
// too), and the fallbacks to the default names.
TEST(SessionSetup, FilesThatCannotBeCreatedFallBack) {
    struct Case {
        const char* label;
        std::vector<const char*> taken;
        std::vector<const char*> messages;
        std::vector<const char*> reminders_absent;
        int status;
        std::vector<const char*> reminders;
    };
    const Case cases[] = {
        {"defaults free",
         {"blocked.hst", "blocked.out"},
         {"Cannot write to Keyboard save file : blocked.hst",
          "...using default Keyboard file name : tolvanex.hst.",
          "Cannot write to Output filename : blocked.out",
          "...using default Outfile name : tolvanex.out"},
         {"could not complete"},
         0,
         {}},
        // the history and the output go nowhere: that is no session that ended well
        {"defaults taken too",
         {"blocked.hst", "blocked.out", "blocked.xxx", "tolvanex.hst", "tolvanex.out"},
         {"Cannot open default Keyboard file : tolvanex.hst.",
          "Cannot write to Output filename : tolvanex.out",
          "Cannot save Regret Parameters: blocked.xxx"},
         {"Batch History Input file...", "Regret Calcs file...", "Output File named..."},
         kFilesNotWholeStatus,
         {"\nTOLVANEX could not complete the file... blocked.hst\n\n\tThis file is MISSING: it "
          "could not be created (it is not a regular file).",
          "\nTOLVANEX could not complete the file... blocked.out\n\n\tThis file is MISSING: it "
          "could not be created (it is not a regular file)."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        for (const char* name : c.taken)
            std::filesystem::create_directory(dir.path() / name);
        Transcript t = play(dir.path(), "Kblocked{Enter}blocked{Enter}" + kFromSetupToMenu + "x");
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_EQ(t.run.status, c.status);
        for (const char* message : c.messages)
            EXPECT_TRUE(t.showed(message)) << message;
        EXPECT_TRUE(t.showed("Cannot read Regret Calcs file: blocked.reg"));
        for (const char* reminder : c.reminders_absent)
            EXPECT_EQ(t.run.farewell.find(reminder), std::string::npos) << reminder;
        for (const char* reminder : c.reminders)
            EXPECT_NE(t.run.farewell.find(reminder), std::string::npos) << t.run.farewell;
    }
}

TEST(SessionSetup, UnwritableDirectory) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only directory";
    TempDir dir;
    ::chmod(dir.path().c_str(), 0555);
    Transcript t = play(dir.path(), "K{Enter}{Enter}" + kFromSetupToMenu + "x");
    ::chmod(dir.path().c_str(), 0755);
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_TRUE(t.showed("Cannot open default Keyboard file : tolvanex.hst."));
    EXPECT_TRUE(t.showed("Cannot write to Output filename : tolvanex.out"));
    for (const char* name : {"tolvanex.hst", "tolvanex.out"})
        EXPECT_NE(
            t.run.farewell.find(std::string("\nTOLVANEX could not complete the file... ") + name +
                                "\n\n\tThis file is MISSING: it could not be created "
                                "(Permission denied)."),
            std::string::npos)
            << t.run.farewell;
    EXPECT_EQ(t.run.status, kFilesNotWholeStatus);
}

TEST(SessionSetup, BatchWithoutAHistoryFileGoesOnFromTheKeyboard) {
    TempDir dir;
    // a key for the picker's message, one for the unreadable file
    Transcript t = play(dir.path(), "B  {Enter}q");
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_TRUE(t.showed("No .HST Files Found..."));
    EXPECT_TRUE(t.showed("The Batch History Input file is to be: notfound.hst"));
    EXPECT_TRUE(t.showed("Cannot read Batch Input file: notfound.hst"));
    EXPECT_TRUE(t.showed("...using Keyboard Input from standard Infile, stdin."));
    EXPECT_TRUE(t.showed("The filename for saving Keyboard input is to be : tolvanex.hst"));
    EXPECT_TRUE(t.showed("[notfound.out]"));
    EXPECT_TRUE(dir.exists("tolvanex.hst"));
    EXPECT_TRUE(dir.exists("notfound.out"));
    EXPECT_FALSE(dir.exists("notfound.hst"));
}

TEST(SessionSetup, EscInThePickerSwitchesToTheKeyboard) {
    TempDir dir;
    dir.write("alpha.hst", "1\nx\nq");
    Transcript t = play(dir.path(), "B{Esc}{Enter}{Enter}q");
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_TRUE(t.showed("Specify filename to save Keyboard Input [tolvanex] : "));
    EXPECT_TRUE(dir.exists("tolvanex.hst"));
    EXPECT_EQ(dir.read("alpha.hst"), "1\nx\nq");
}

// The list shows bases as DOS does, in capitals; the files the session
// writes take the picked file's base as the directory holds it.
TEST(SessionSetup, PickedFileLendsItsOwnBaseToTheOtherFiles) {
    struct Case {
        const char* file;
        const char* listed;
        const char* output;
        const char* calcs;
    };
    const Case cases[] = {
        {"run1.hst", "RUN1", "run1.out", "run1.xxx"},
        {"Mixed.Hst", "MIXED", "Mixed.out", "Mixed.xxx"},
        {"LOUD.HST", "LOUD", "LOUD.out", "LOUD.xxx"},
        {"longer_name.hst", "LONGER_N", "longer_n.out", "longer_n.xxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        dir.write(c.file, "1\nx\n5\nq");
        Transcript t = play(dir.path(), "B{Enter}{Enter}q");
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_NE(t.screen_with("FileNames").find(c.listed), std::string::npos);
        EXPECT_TRUE(t.showed(std::string("[") + c.output + "]"));
        EXPECT_TRUE(dir.exists(c.output));
        EXPECT_TRUE(dir.exists(c.calcs));
    }
}

// The picked file disappears before it is opened (root can read any file, so
// the test takes it away instead of locking it).
TEST(SessionSetup, PickedFileThatCannotBeRead) {
    TempDir dir;
    dir.write("gone.hst", "1\nx\nq");
    ScriptedMachine scripted(dir.path(), "B{Enter} {Enter}q");
    Transcript t;
    scripted.front_end.on_key_wait([&](const Machine& m) {
        t.screens.push_back(screen_text(m));
        if (t.screens.back().find("FileNames") != std::string::npos)
            std::filesystem::remove(dir.path() / "gone.hst");
    });
    ProgramResult result = run_program(scripted.machine);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(t.showed("Cannot read Batch Input file: gone.hst"));
    EXPECT_TRUE(dir.exists("tolvanex.hst"));  // never the unreadable name
    EXPECT_TRUE(dir.exists("gone.out"));
}

}  // namespace
}  // namespace tvx::testing
