// tolvanex examples: where the examples are found, and a copy that never
// replaces a file.
#include "cli/examples_command.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

// Checks where example directories are looked for and how their session files are copied into a
// target. copy_examples() runs the command on temporary output files and returns the status with
// all that was printed. The copying test fills its own temporary source and target, then compares
// both the files and the report.
struct Copy {
    int status = -1;
    std::string out, err;
};

Copy copy_examples(const std::vector<fs::path>& sources, const fs::path& target) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Copy copy;
    copy.status = run_examples(sources, target, out, err);
    for (auto [file, text] : {std::pair{out, &copy.out}, std::pair{err, &copy.err}}) {
        std::rewind(file);
        // c is an int so that a byte of 0xFF stays distinct from EOF.
        for (int c; (c = std::fgetc(file)) != EOF;)
            *text += static_cast<char>(c);
        // Closing also deletes the file, as tmpfile() made it, so the text must be read first.
        std::fclose(file);
    }
    return copy;
}

TEST(ExamplesCommand, InstalledBesideBinAndInTheBuildTree) {
    EXPECT_EQ(example_directories("/opt/tvx/bin/tolvanex"),
              (std::vector<fs::path>{"/opt/tvx/share/tolvanex/examples", "/opt/tvx/bin/examples"}));
}

TEST(ExamplesCommand, CopiesTheSessionFilesAndKeepsWhatIsThere) {
    testing::TempDir source, target;
    source.write("a.hst",
                 "1        ...Number of Data Values per Observation\n"
                 "     len ...Name of Variable Number ONE\n  1.00\n  2.00\nq");
    source.write("a.reg", "2\n 10.0000\n");
    source.write("b.new", "  1.50\nq");
    source.write("README.md", "how they were made");
    target.write("a.reg", "mine");

    // /nowhere supplies nothing, so the search has to go on to the second source. The a.reg
    // already in the target must not turn the status into a failure.
    Copy copy = copy_examples({"/nowhere", source.path()}, target.path());
    EXPECT_EQ(copy.status, 0) << copy.err;
    EXPECT_EQ(target.read("a.hst"), source.read("a.hst"));
    EXPECT_EQ(target.read("a.reg"), "mine");
    EXPECT_EQ(target.read("b.new"), "  1.50\nq");
    EXPECT_FALSE(target.exists("README.md"));
    EXPECT_NE(copy.out.find("  copied  a.hst         history: 2 values of len; B and the picker "
                            "replay it\n"),
              std::string::npos)
        << copy.out;
    EXPECT_NE(copy.out.find("  kept    a.reg         a file of that name is there already\n"),
              std::string::npos);
    EXPECT_NE(copy.out.find("  copied  b.new         new data: 1 value for M"), std::string::npos);

    Copy none = copy_examples({"/nowhere"}, target.path());
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "tolvanex: examples: no example files found (looked in /nowhere)\n");
}

}  // namespace
}  // namespace tvx
