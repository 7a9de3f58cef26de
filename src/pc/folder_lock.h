// One session to a folder. A session holds the lock of a hidden file of its
// folder, .tolvanex.lock, for as long as it runs: a lock that the kernel
// drops when the process ends, however it ends, so that a killed session
// never keeps the next one out. The file holds the holder's process id for
// the message of a second session, and goes when the lock is given back.
// In the web page the page keeps to one session of its own accord, and the
// lock is taken without a file.
#pragma once

#include <filesystem>
#include <string>

namespace tvx {

inline constexpr const char* kFolderLockName = ".tolvanex.lock";

enum class FolderHold {
    kHeld,       // this session holds the folder
    kInUse,      // another process holds it
    kUnguarded,  // the folder takes no lock (read-only, say): the session goes on without
};

class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock() { release(); }
    // A copy holds nothing: a copy of a machine (a test's picture of its
    // screen) is no session.
    FolderLock(const FolderLock&) {}
    FolderLock& operator=(const FolderLock& other) {
        if (this != &other) release();
        return *this;
    }

    // Takes the lock of folder (giving back one held before).
    FolderHold take(const std::filesystem::path& folder);
    // Removes the file and gives the lock back; nothing when none is held.
    void release();

    bool held() const { return fd_ >= 0; }
    // After kInUse: the process that holds the folder (0 when it could not be told).
    long holder() const { return holder_; }
    // After kUnguarded: why no lock could be taken, in words.
    const std::string& failure() const { return failure_; }

  private:
    int fd_ = -1;
    std::filesystem::path path_;
    long holder_ = 0;
    std::string failure_;
};

}  // namespace tvx
