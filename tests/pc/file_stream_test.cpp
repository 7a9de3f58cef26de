// Records written to the session's files: whole or not at all, and nothing
// more after the first failure.
#include "pc/file_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace tvx::testing {
namespace {

struct FileStreamTest : ::testing::Test {
    FileStreamTest() {
        machine.set_directory(dir.path());
        machine.set_write_failure_notice([this](const WrittenFile& file) {
            notices.push_back(file.name + ": " + file.failure);
        });
        machine.set_file_change_observer([this] { ++changes; });
    }
    TempDir dir;
    Machine machine;
    std::vector<std::string> notices;
    int changes = 0;  // changes to files the machine was told of
};

// Seven-byte records under a size limit: the record that crosses the
// limit is taken out again, and the file stays stopped even for a record
// that would still fit; the machine is told of the opening and of each
// whole record only.
TEST_F(FileStreamTest, ARecordThatDoesNotFitIsTakenOut) {
    struct Case {
        const char* name;
        const char* mode;
        std::string before;  // the file's bytes before it is opened
        rlim_t limit;
        std::string kept;
        int records;
    };
    const Case cases[] = {
        {"created.hst", "w", "old\n", 24, "  1.00\n  2.00\n  3.00\n", 3},
        {"limit-at-record-end.hst", "w", "", 21, "  1.00\n  2.00\n  3.00\n", 3},
        {"appended.hst", "a", "old\n", 24, "old\n  1.00\n  2.00\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        dir.write(c.name, c.before);
        changes = 0;
        FileStream stream = machine.open_file(c.name, c.mode);
        ASSERT_TRUE(stream);
        {
            FileSizeLimit limit(c.limit);
            for (double value : {1.0, 2.0, 3.0, 4.0})
                file_printf(stream, "%6.2f\n", value);
            EXPECT_TRUE(stream.failed());
        }
        EXPECT_FALSE(stream.write("x", 1));
        stream.close();
        EXPECT_EQ(dir.read(c.name), c.kept);
        EXPECT_EQ(changes, 1 + c.records);
        EXPECT_EQ(notices, std::vector<std::string>{std::string(c.name) + ": File too large"});
    }
}

// A stream that no machine opened is checked all the same: a device that
// refuses every write (here /dev/full) leaves it failed, and nobody to tell.
TEST_F(FileStreamTest, AStreamOfItsOwnFailsQuietly) {
    FileStream full(std::fopen("/dev/full", "w"));
    ASSERT_TRUE(full);
    file_printf(full, "%d\n", 1);
    EXPECT_TRUE(full.failed());
    EXPECT_EQ(full.written()->failure, "No space left on device");
    EXPECT_TRUE(notices.empty());
}

// At the close the session asks what became of each file it wrote.
TEST_F(FileStreamTest, FateTellsDeletedAndReplacedFiles) {
    struct Case {
        const char* label;
        void (*change)(const TempDir& dir);
        FileFate fate;
    };
    const Case cases[] = {
        {"left alone", [](const TempDir&) {}, FileFate::kWhole},
        {"deleted", [](const TempDir& d) { std::filesystem::remove(d.path() / "run.out"); },
         FileFate::kGone},
        {"deleted and written anew",
         [](const TempDir& d) {
             std::filesystem::remove(d.path() / "run.out");
             d.write("run.out", "another\n");
         },
         FileFate::kReplaced},
        {"another file renamed onto it",
         [](const TempDir& d) {
             d.write("other", "x");
             std::filesystem::rename(d.path() / "other", d.path() / "run.out");
         },
         FileFate::kReplaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FileStream stream = machine.open_file("run.out", "w");
        file_printf(stream, "a record\n");
        c.change(dir);
        file_printf(stream, "lost if the file is gone\n");
        stream.close();
        ASSERT_EQ(machine.written_files().size(), 1u);  // the latest opening stands
        EXPECT_EQ(file_fate(*machine.written_files()[0]), c.fate);
    }
}

}  // namespace
}  // namespace tvx::testing
