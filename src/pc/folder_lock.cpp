#include "pc/folder_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace tvx {

#ifdef __EMSCRIPTEN__

// The page runs one session at a time in its own storage.
FolderHold FolderLock::take(const std::filesystem::path&) {
    return FolderHold::kHeld;
}

void FolderLock::release() {}

#else

namespace {

// The process id that the holder wrote; 0 while it has not written it yet.
long read_holder(int fd) {
    char text[32] = {};
    ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FolderHold FolderLock::take(const std::filesystem::path& folder) {
    release();
    holder_ = 0;
    failure_.clear();
    path_ = folder / kFolderLockName;
    // A session that ends removes the file while it holds the lock: a lock
    // won on a file that has lost its name is worth nothing, and is taken
    // again on the file that has it now.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int fd =
            ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            failure_ = std::strerror(errno);
            return FolderHold::kUnguarded;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            failure_ = "its lock file is not a regular file";
            ::close(fd);
            return FolderHold::kUnguarded;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int error = errno;
            if (error == EWOULDBLOCK) {
                // The holder writes its id right after it takes the lock.
                for (int look = 0; look < 10 && holder_ == 0; ++look) {
                    holder_ = read_holder(fd);
                    if (holder_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                ::close(fd);
                return FolderHold::kInUse;
            }
            failure_ = std::strerror(error);
            ::close(fd);
            return FolderHold::kUnguarded;
        }
        struct stat named {};
        if (::stat(path_.c_str(), &named) != 0 || !same_file(named, opened)) {
            ::close(fd);
            continue;
        }
        std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
            // held all the same; a second session then cannot name this one
        }
        fd_ = fd;
        return FolderHold::kHeld;
    }
    failure_ = "its lock file keeps changing";
    return FolderHold::kUnguarded;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    // Removed while still held, so that nobody takes the lock of a file
    // that is about to lose its name.
    struct stat named {
    }, opened{};
    if (::stat(path_.c_str(), &named) == 0 && ::fstat(fd_, &opened) == 0 &&
        same_file(named, opened))
        ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

#endif

}  // namespace tvx
