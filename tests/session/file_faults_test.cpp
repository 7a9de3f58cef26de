// Whole sessions whose files meet faults from outside: a disk that fills,
// FIFOs and devices in place of session files, a file deleted or replaced
// while it is written.
#include "support/file_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "session/program.h"
#include "session_transcript.h"

namespace tvx::testing {
namespace {

// Keyboard set-up with the default names, single values, no listing.
const std::string kToDataEntry = "K{Enter}{Enter} {Enter}{Enter}{Enter} {Enter}";

std::string observations(int count, const char* value) {
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += std::string(value) + "{Enter}";
    return keys;
}

const std::string kHistoryHeader =
    "1        ...Number of Data Values per Observation\n"
    "variable1 ...Name of Variable Number ONE\n";

// The history file fills on the tenth observation, the output file at the
// end of data entry; each is told once, with a key, and the session goes on.
TEST(FileFaults, ADiskThatFillsDuringDataEntry) {
    TempDir dir;
    Transcript t;
    {
        FileSizeLimit limit(kHistoryHeader.size() + 9 * 7 + 3);
        t = play(dir.path(), kToDataEntry + observations(10, "1") + " " + observations(2, "2") +
                                 "q{Enter} " + kThroughSummaryAndExit);
    }
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_EQ(t.run.status, kFilesNotWholeStatus);
    for (const char* name : {"tolvanex.hst", "tolvanex.out"})
        EXPECT_TRUE(t.showed(std::string("Cannot write to file : ") + name)) << name;
    EXPECT_TRUE(t.showed("...File too large."));
    EXPECT_TRUE(t.showed("Number of Historical Observations = 12"));
    // whole records only, and no quit line after the failure
    std::string records;
    for (int i = 0; i < 9; ++i)
        records += "  1.00\n";
    EXPECT_EQ(dir.read("tolvanex.hst"), kHistoryHeader + records);
    const std::string incomplete =
        "\n\tThis file is INCOMPLETE: writing to it failed (File too large).";
    EXPECT_NE(t.run.farewell.find("Batch History Input file... tolvanex.hst\n" + incomplete +
                                  "\n\tIt cannot replay all of the present session.\n\n"),
              std::string::npos)
        << t.run.farewell;
    EXPECT_NE(t.run.farewell.find("Output File named... tolvanex.out\n" + incomplete),
              std::string::npos);
    EXPECT_EQ(t.run.farewell.find("to replay the present session"), std::string::npos);
    EXPECT_NE(t.run.farewell.find("to .REG to use Automatic Regret Calculations"),
              std::string::npos);  // the empty regret calcs file is whole
}

// Anything but a regular file in place of a session file is refused as a
// file that cannot be opened, without waiting, and set-up falls back as it
// does for such a file.
TEST(FileFaults, SpecialFilesInPlaceOfSessionFiles) {
    const std::vector<const char*> messages = {
        "Cannot write to Keyboard save file : run.hst",
        "...using default Keyboard file name : tolvanex.hst.",
        "Cannot write to Output filename : run.out",
        "...using default Outfile name : tolvanex.out",
        "Cannot read Regret Calcs file: run.reg",
        "Cannot save Regret Parameters: run.xxx",
    };
    using Make = void (*)(const std::filesystem::path&);
    const std::pair<const char*, Make> kinds[] = {
        {"FIFO", [](const std::filesystem::path& p) { make_fifo(p); }},
        {"device",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        TempDir dir;
        for (const char* name : {"run.hst", "run.out", "run.reg", "run.xxx"})
            make(dir.path() / name);
        Transcript t = play(dir.path(), "Krun{Enter}run{Enter}" + kFromSetupToMenu + "x");
        ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
        EXPECT_EQ(t.run.status, 0);
        for (const char* message : messages)
            EXPECT_TRUE(t.showed(message)) << message;
        EXPECT_TRUE(dir.exists("tolvanex.hst"));
        EXPECT_TRUE(dir.exists("tolvanex.out"));

        // batch: no history file to pick, and the name it falls back on is special
        TempDir batch;
        make(batch.path() / "notfound.hst");
        Transcript b = play(batch.path(), "B  {Enter}q");
        ASSERT_FALSE(b.run.script_ran_out) << b.run.failure;
        EXPECT_TRUE(b.showed("Cannot read Batch Input file: notfound.hst"));
        EXPECT_TRUE(b.showed("...using Keyboard Input from standard Infile, stdin."));
    }
}

// The history file taken away while observations are typed: what is
// written after that is not in the directory, and the closing says so.
TEST(FileFaults, AHistoryFileDeletedOrReplacedDuringEntry) {
    struct Case {
        const char* label;
        void (*change)(const TempDir& dir);
        const char* reminder;
    };
    const Case cases[] = {
        {"deleted", [](const TempDir& d) { std::filesystem::remove(d.path() / "tolvanex.hst"); },
         "This file is MISSING: it was deleted or renamed during the run."},
        {"replaced",
         [](const TempDir& d) {
             std::filesystem::remove(d.path() / "tolvanex.hst");
             d.write("tolvanex.hst", "1\n");
         },
         "This file was REPLACED: another file took its name during the run."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        ScriptedMachine scripted(
            dir.path(), kToDataEntry + observations(3, "4") + "q{Enter}" + kThroughSummaryAndExit);
        bool changed = false;
        scripted.front_end.on_key_wait([&](const Machine& m) {
            if (!changed && screen_text(m).find("Observation  2 - Enter") != std::string::npos) {
                c.change(dir);
                changed = true;
            }
        });
        ProgramResult result = run_program(scripted.machine);
        EXPECT_EQ(result.status, kFilesNotWholeStatus);
        EXPECT_NE(result.farewell.find(std::string("tolvanex.hst\n\n\t") + c.reminder +
                                       "\n\tIt cannot replay all of the present session."),
                  std::string::npos)
            << result.farewell;
        EXPECT_NE(result.farewell.find("TYPE tolvanex.out | MORE"), std::string::npos);
    }
}

// A printer dump asked for on the P-P plot while a FIFO holds the printer
// file's name: told on the plot at once, and named at the close.
TEST(FileFaults, APrinterFileThatCannotBeCreated) {
    TempDir dir;
    make_fifo(dir.path() / "tolvanex.prn");
    // a history, ABSVALUE with target 10, one fit; on the plot a key, L for
    // the HP dump, a key for the notice; back to the menus and X
    Transcript t = play(dir.path(), kToDataEntry + "9{Enter}10.5{Enter}11{Enter}8{Enter}12{Enter}" +
                                        "q{Enter}      rs3y10{Enter} i{Enter}{Enter}n l  rx");
    ASSERT_FALSE(t.run.script_ran_out) << t.run.failure;
    EXPECT_EQ(t.run.status, kFilesNotWholeStatus);
    EXPECT_NE(t.run.farewell.find("\nTOLVANEX could not complete the file... tolvanex.prn\n"
                                  "\n\tThis file is MISSING: it could not be created (it is not a "
                                  "regular file)."
                                  "\n\tIt does not hold all that TOLVANEX wrote to it.\n\n"),
              std::string::npos)
        << t.run.farewell;
    EXPECT_NE(t.run.farewell.find("as Batch History Input file to replay the present session."),
              std::string::npos);  // the other files are whole
}

}  // namespace
}  // namespace tvx::testing
