// Files of the machine's current directory: names are found whatever their
// case when read, as on DOS, and created exactly as given.
#include <gtest/gtest.h>

#include <cstdio>

#include "console/machine.h"
#include "support/session_runner.h"

namespace tvx::testing {
namespace {

std::string read_all(std::FILE* file) {
    std::string text;
    if (file == nullptr) return "<not opened>";
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

TEST(MachineFiles, ReadingIgnoresCaseWritingKeepsTheName) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    dir.write("tolvanex.reg", "2\n");

    EXPECT_EQ(read_all(machine.open_file("TOLVANEX.reg", "r")), "2\n");
    EXPECT_EQ(read_all(machine.open_file("TolVanex.REG", "r")), "2\n");
    EXPECT_EQ(machine.open_file("missing.reg", "r"), nullptr);

    std::FILE* created = machine.open_file("TOLVANEX.out", "w");
    ASSERT_NE(created, nullptr);
    std::fclose(created);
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
    EXPECT_EQ(machine.open_file("run.hst", "r"), nullptr);
}

TEST(MachineFiles, ADirectoryNeverOpensForReading) {
    TempDir dir;
    Machine machine;
    machine.set_directory(dir.path());
    std::filesystem::create_directory(dir.path() / "X.HST");
    EXPECT_EQ(machine.open_file("x.hst", "r"), nullptr);
    EXPECT_EQ(machine.open_file("X.HST", "r"), nullptr);
}

}  // namespace
}  // namespace tvx::testing
