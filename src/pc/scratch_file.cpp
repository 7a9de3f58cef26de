// The state of the signal handlers is global because a handler can reach
// nothing else; it is written with the signals it serves blocked.
#include "pc/scratch_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <sys/file.h>
#endif

#include "pc/blocked_signals.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 4> kEndingSignals = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
// mkstemp's six characters
constexpr std::size_t kSuffixLength = 6;
// The files that are written whole through a scratch file.
constexpr std::array<const char*, 3> kScratchTargets = {".bak", ".hst", ".html"};

struct Pending {
    char path[4096] = {};
    std::array<struct sigaction, kEndingSignals.size()> previous{};
    std::array<bool, kEndingSignals.size()> installed{};
    bool watching = false;
};
Pending g_pending;

extern "C" void remove_pending_and_resignal(int signal_number) {
    int saved_errno = errno;
    if (g_pending.path[0] != '\0') ::unlink(g_pending.path);
    g_pending.path[0] = '\0';
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (kEndingSignals[i] == signal_number && g_pending.installed[i])
            ::sigaction(signal_number, &g_pending.previous[i], nullptr);
    errno = saved_errno;
    // Blocked until this handler returns; then the disposition it had before
    // (the default's end of the program, the terminal's restore) follows.
    ::raise(signal_number);
}

sigset_t ending_signals() {
    return signal_set(kEndingSignals);
}

// From now on an ending signal removes path first. SIGINT is watched only
// where it would end the program: in a session it opens the interrupt
// dialogue, and the work goes on.
void watch(const std::string& path) {
    if (g_pending.watching || path.size() >= sizeof g_pending.path) return;
    std::memcpy(g_pending.path, path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = remove_pending_and_resignal;
    action.sa_mask = ending_signals();
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        struct sigaction& previous = g_pending.previous[i];
        g_pending.installed[i] = false;
        if (::sigaction(kEndingSignals[i], nullptr, &previous) != 0) continue;
        if (previous.sa_handler == SIG_IGN) continue;
        if (kEndingSignals[i] == SIGINT && previous.sa_handler != SIG_DFL) continue;
        g_pending.installed[i] = ::sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
    g_pending.watching = true;
}

void unwatch(const std::string& path) {
    if (!g_pending.watching || path != g_pending.path) return;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (g_pending.installed[i]) ::sigaction(kEndingSignals[i], &g_pending.previous[i], nullptr);
    g_pending.installed.fill(false);
    g_pending.path[0] = '\0';
    g_pending.watching = false;
}

bool lock(int fd) {
#ifdef __EMSCRIPTEN__
    (void)fd;
    return true;
#else
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
#endif
}

bool is_alphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// .NAME.XXXXXX, for a NAME of the kinds written through scratch files.
bool scratch_name(const std::string& name) {
    if (name.size() < 2 + kSuffixLength + 1 || name[0] != '.') return false;
    std::size_t dot = name.size() - kSuffixLength - 1;
    if (name[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        if (!is_alphanumeric(name[i])) return false;
    std::string target = name.substr(1, dot - 1);
    for (const char* ending : kScratchTargets) {
        std::size_t length = std::strlen(ending);
        if (target.size() > length && target.compare(target.size() - length, length, ending) == 0)
            return true;
    }
    return false;
}

// The name is free: taken in one step, or by a new link, which is never
// made over a name either.
int take_free_name(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    // The web page's file system has neither that rename nor links, and
    // nothing else writes to it between the look and the rename.
    if (::access(to, F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
#endif
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    if (::link(from, to) != 0) return -1;
    ::unlink(from);
    return 0;
}

void sync_directory(const fs::path& file) {
    fs::path parent = file.parent_path();
    int directory =
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    ::fsync(directory);
    ::close(directory);
}

}  // namespace

bool ScratchFile::create(const fs::path& target, std::string& failure) {
    discard();
    std::string hidden = ".";  // built by appending, which GCC 12's -Wrestrict does not misread
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (target.parent_path() / hidden).string();
    int error = 0;
    fd_ = with_signals_blocked(ending_signals(), [&pattern, &error] {
        // mkstemp creates exclusively (O_EXCL): a link in its place fails it
        int fd = ::mkstemp(pattern.data());
        error = errno;
        if (fd >= 0) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            lock(fd);
            watch(pattern);
        }
        return fd;
    });
    if (fd_ < 0) {
        failure = std::strerror(error);
        return false;
    }
    path_ = pattern;
    return true;
}

bool ScratchFile::commit(const fs::path& target, bool replace) {
    if (fd_ < 0) {
        errno = EBADF;
        return false;
    }
    // Renamed while still open, so that it is held until it has its name.
    bool done = ::fsync(fd_) == 0 && (replace ? std::rename(path_.c_str(), target.c_str())
                                              : take_free_name(path_.c_str(), target.c_str())) == 0;
    int error = errno;
    if (!done) {
        discard();
        errno = error;
        return false;
    }
    with_signals_blocked(ending_signals(), [this] {
        unwatch(path_);
        return 0;
    });
    path_.clear();
    int closing = ::close(fd_);
    fd_ = -1;
    // The rename reaches the disk with the directory.
    sync_directory(target);
    if (closing != 0) return false;
    return true;
}

void ScratchFile::discard() {
    if (!path_.empty()) {
        ::unlink(path_.c_str());
        with_signals_blocked(ending_signals(), [this] {
            unwatch(path_);
            return 0;
        });
        path_.clear();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void remove_stale_scratch_files(const fs::path& directory) {
    DIR* listing = ::opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr) return;
    while (const struct dirent* entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        if (!scratch_name(name)) continue;
        fs::path path = directory / name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {
        }, named{};
        // Held: its program is still writing it. Free: its program has gone.
        bool left = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && lock(fd) &&
                    ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                    named.st_ino == opened.st_ino;
        if (left) ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(listing);
}

}  // namespace tvx
