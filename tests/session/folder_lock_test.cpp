// One session to a folder: a second one is told which folder and which
// process, writes nothing and ends with its own status; a session that was
// killed keeps nobody out, and one that ends takes its lock file with it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "session_transcript.h"

namespace tvx::testing {
namespace {

namespace fs = std::filesystem;

const std::string kSession = kToMenu + "x";

TEST(FolderLock, ASecondSessionInTheFolderEndsAtOnce) {
    TempDir dir;
    dir.write("tolvanex.hst", "1\nv\n10.5\n");
    Machine first;
    first.set_directory(dir.path());
    ASSERT_EQ(first.hold_directory(), FolderHold::kHeld);
    std::vector<std::string> before = dir.names();

    Transcript second = play(dir.path(), kSession);
    EXPECT_EQ(second.run.status, kFolderInUseStatus);
    std::string named = fs::absolute(dir.path()).lexically_normal().string();
    std::string message =
        "tolvanex: " + named + " is in use by another TolVanex session (process " +
        std::to_string(::getpid()) +
        ").\nOne session at a time works in a folder: this one ends, and writes nothing.\n";
    EXPECT_EQ(second.run.farewell, message);
    EXPECT_NE(second.run.screen.find("is in use by another TolVanex session"), std::string::npos);
    EXPECT_EQ(dir.names(), before);
    EXPECT_EQ(dir.read("tolvanex.hst"), "1\nv\n10.5\n");

    // Once the first session has gone, the folder is free and clean again.
    first.set_directory(".");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"tolvanex.hst"});
    Transcript later = play(dir.path(), kSession);
    EXPECT_EQ(later.run.status, 0) << later.run.failure;
    EXPECT_FALSE(dir.exists(kFolderLockName));
}

TEST(FolderLock, AKilledSessionKeepsNobodyOut) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Machine holder;
        holder.set_directory(dir.path());
        char held = holder.hold_directory() == FolderHold::kHeld ? 'y' : 'n';
        (void)::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');

    Transcript refused = play(dir.path(), kSession);
    EXPECT_EQ(refused.run.status, kFolderInUseStatus);
    EXPECT_NE(refused.run.farewell.find("(process " + std::to_string(child) + ")"),
              std::string::npos)
        << refused.run.farewell;

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(dir.exists(kFolderLockName));  // a killed session cannot remove it
    Transcript after = play(dir.path(), kSession);
    EXPECT_EQ(after.run.status, 0) << after.run.failure;
    EXPECT_FALSE(dir.exists(kFolderLockName));
}

}  // namespace
}  // namespace tvx::testing
