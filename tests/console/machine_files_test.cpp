// Files of the machine's current directory: names are found whatever their
// case when read, as on DOS, and created exactly as given.
#include <gtest/gtest.h>

#include <cstdio>

#include "console/machine.h"
#include "support/session_runner.h"

namespace tvx::testing {
namespace {

// A failed open comes back as text that no test writes, so the comparison fails with a readable
// message instead of reading through a null stream.
std::string read_all(const FileStream& stream) {
    std::string text;
    if (!stream) return "<not opened>";
    // c is an int so that EOF stays distinct from a byte of 0xFF.
    for (int c; (c = std::fgetc(stream.get())) != EOF;)
        text += static_cast<char>(c);
    return text;
}

TEST(MachineFiles, ReadingIgnoresCaseWritingKeepsTheName) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    dir.write("tolvanex.reg", "2\n");

    EXPECT_EQ(read_all(machine.open_file("TOLVANEX.reg", "r")), "2\n");
    EXPECT_EQ(read_all(machine.open_file("TolVanex.REG", "r")), "2\n");
    EXPECT_FALSE(machine.open_file("missing.reg", "r"));

    EXPECT_TRUE(machine.open_file("TOLVANEX.out", "w"));
    EXPECT_TRUE(dir.exists("TOLVANEX.out"));
    // This holds only on a file system that tells case apart, where the two names are different
    // files.
    EXPECT_FALSE(dir.exists("tolvanex.out"));
}

TEST(MachineFiles, NamesThatDifferOnlyInCaseAreNotGuessed) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    dir.write("Run.hst", "a");
    dir.write("RUN.hst", "b");
    EXPECT_EQ(read_all(machine.open_file("Run.hst", "r")), "a");
    // Once case is ignored both files match run.hst, so neither is chosen; an exact match settled
    // the line above.
    EXPECT_FALSE(machine.open_file("run.hst", "r"));
}

TEST(MachineFiles, ADirectoryNeverOpensForReading) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    std::filesystem::create_directory(dir.path() / "X.HST");
    EXPECT_FALSE(machine.open_file("x.hst", "r"));
    // The exact name is tried too, because on Linux fopen with "r" succeeds on a directory.
    EXPECT_FALSE(machine.open_file("X.HST", "r"));
}

}  // namespace
}  // namespace tvx::testing
