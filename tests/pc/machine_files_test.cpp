// Files of the machine's current directory: names are found whatever their
// case when read, as on DOS, and created exactly as given.
#include <gtest/gtest.h>

#include <cstdio>

#include "pc/machine.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace tvx::testing {
namespace {

std::string read_all(const FileStream& stream) {
    std::string text;
    if (!stream) return "<not opened>";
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
    EXPECT_FALSE(dir.exists("tolvanex.out"));
}

TEST(MachineFiles, NamesThatDifferOnlyInCaseAreNotGuessed) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    dir.write("Run.hst", "a");
    dir.write("RUN.hst", "b");
    EXPECT_EQ(read_all(machine.open_file("Run.hst", "r")), "a");
    EXPECT_FALSE(machine.open_file("run.hst", "r"));
}

TEST(MachineFiles, ADirectoryNeverOpensForReading) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    std::filesystem::create_directory(dir.path() / "X.HST");
    EXPECT_FALSE(machine.open_file("x.hst", "r"));
    EXPECT_FALSE(machine.open_file("X.HST", "r"));
}

// A FIFO, a directory or a device in place of a file: refused in every mode
// without waiting (a FIFO would block an ordinary open for good).
TEST(MachineFiles, OnlyARegularFileOpens) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    make_fifo(dir.path() / "fifo.hst");
    std::filesystem::create_directory(dir.path() / "dir.out");
    std::filesystem::create_symlink("/dev/null", dir.path() / "null.xxx");
    for (const char* name : {"fifo.hst", "dir.out", "null.xxx"}) {
        for (const char* mode : {"r", "w", "a", "ab"}) {
            SCOPED_TRACE(std::string(name) + " " + mode);
            EXPECT_FALSE(machine.open_file(name, mode));
            EXPECT_EQ(machine.open_failure(), "it is not a regular file");
        }
    }
    EXPECT_TRUE(machine.written_files().empty());
    dir.write("real.out", "");
    std::filesystem::create_symlink("real.out", dir.path() / "link.out");
    EXPECT_TRUE(machine.open_file("link.out", "w"));  // a link to a regular file is one
}

}  // namespace
}  // namespace tvx::testing
