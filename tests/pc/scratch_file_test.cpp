// Scratch files: a file written whole takes its name only when complete;
// what a program that was killed left is removed by the next one, what a
// living one is writing is not; a signal that ends the program takes its
// scratch file with it.
#include "pc/scratch_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "support/session_runner.h"

namespace tvx::testing {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFile, TakesItsNameOnlyWhenWhole) {
    TempDir dir;
    dir.write("run.hst", "old");
    std::string failure;
    {
        ScratchFile scratch;
        ASSERT_TRUE(scratch.create(dir.path() / "run.hst", failure)) << failure;
        EXPECT_TRUE(fs::path(scratch.path()).filename().string().starts_with(".run.hst."));
        ASSERT_EQ(::write(scratch.fd(), "new", 3), 3);
        EXPECT_FALSE(scratch.commit(dir.path() / "run.hst", false));  // the name is taken
        EXPECT_EQ(errno, EEXIST);
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"run.hst"});
    {
        ScratchFile scratch;
        ASSERT_TRUE(scratch.create(dir.path() / "run.hst", failure)) << failure;
        ASSERT_EQ(::write(scratch.fd(), "new", 3), 3);
        EXPECT_TRUE(scratch.commit(dir.path() / "run.hst", true));
    }
    EXPECT_EQ(dir.read("run.hst"), "new");
    {
        ScratchFile unused;  // goes without a trace
        ASSERT_TRUE(unused.create(dir.path() / "run.hst.bak", failure)) << failure;
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"run.hst"});
}

TEST(ScratchFile, WhatAKilledProgramLeftIsRemoved) {
    TempDir dir;
    // left by a killed session and a killed import, and files that are not ours
    for (const char* name : {".tolvanex.hst.bak.Ab3xYz", ".gauge.hst.000111", ".notes",
                             ".tolvanex.out.Ab3xYz", ".x.hst.bak.tooLong1", "tolvanex.hst"})
        dir.write(name, "x");
    fs::create_symlink(dir.path() / "tolvanex.hst", dir.path() / ".run.hst.bak.linked");

    // one that a living program is writing
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ScratchFile scratch;
        std::string failure;
        char made = scratch.create(dir.path() / "live.hst.bak", failure) ? 'y' : 'n';
        (void)::write(ready[1], &made, 1);
        ::pause();
        ::_exit(0);
    }
    char made = 0;
    ASSERT_EQ(::read(ready[0], &made, 1), 1);
    ASSERT_EQ(made, 'y');

    remove_stale_scratch_files(dir.path());
    std::vector<std::string> left = dir.names();
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(left.size(), 6u);
    EXPECT_TRUE(left[0].starts_with(".live.hst.bak.")) << left[0];
    left.erase(left.begin());
    EXPECT_EQ(left,
              (std::vector<std::string>{".notes", ".run.hst.bak.linked", ".tolvanex.out.Ab3xYz",
                                        ".x.hst.bak.tooLong1", "tolvanex.hst"}));
    EXPECT_EQ(dir.read("tolvanex.hst"), "x");  // a link is never followed

    // killed, its writer leaves it to the next one
    remove_stale_scratch_files(dir.path());
    EXPECT_EQ(dir.names().size(), 5u);
}

TEST(ScratchFile, ASignalThatEndsTheProgramRemovesIt) {
    for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal_number);
        TempDir dir;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ScratchFile scratch;
            std::string failure;
            if (!scratch.create(dir.path() / "run.hst.bak", failure)) ::_exit(2);
            ::raise(signal_number);
            ::_exit(3);  // the signal should have ended it
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
        EXPECT_TRUE(dir.names().empty());
    }
}

}  // namespace
}  // namespace tvx::testing
