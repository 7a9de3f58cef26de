#include "import/history_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "pc/write_whole.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

// The temporary file takes the final name; without replace, only if that
// name is free (checked and taken in one step).
int take_name(const fs::path& temporary, const fs::path& path, bool replace) {
    if (replace) return std::rename(temporary.c_str(), path.c_str());
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without that rename: a new link is never made over a name either.
    if (::link(temporary.c_str(), path.c_str()) != 0) return -1;
    ::unlink(temporary.c_str());
    return 0;
}

// The hidden file being written, for a signal that ends the import to remove.
char pending_path[4096] = {};
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

extern "C" void remove_pending_and_end(int signal) {
    if (pending_path[0] != '\0') ::unlink(pending_path);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// While it lives, a signal that ends the program removes the hidden file first.
class PendingFile {
  public:
    explicit PendingFile(const std::string& path) {
        if (path.size() >= sizeof pending_path) return;
        std::memcpy(pending_path, path.c_str(), path.size() + 1);
        struct sigaction action {};
        action.sa_handler = remove_pending_and_end;
        sigemptyset(&action.sa_mask);
        for (std::size_t k = 0; k < std::size(kEndingSignals); ++k)
            ::sigaction(kEndingSignals[k], &action, &previous_[k]);
        installed_ = true;
    }
    ~PendingFile() {
        if (!installed_) return;
        for (std::size_t k = 0; k < std::size(kEndingSignals); ++k)
            ::sigaction(kEndingSignals[k], &previous_[k], nullptr);
        pending_path[0] = '\0';
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

  private:
    struct sigaction previous_[std::size(kEndingSignals)]{};
    bool installed_ = false;
};

}  // namespace

bool write_history_file(const fs::path& path, const std::string& text, bool replace,
                        std::string& failure) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status)) {
        if (!replace) {
            failure = path.string() + " exists; --force replaces it";
            return false;
        }
        if (!fs::is_regular_file(fs::status(path, error))) {
            failure = path.string() + " is not a regular file; it is left as it is";
            return false;
        }
    }

    // a hidden sibling; built by appending, which GCC 12's -Wrestrict does not misread
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (path.parent_path() / hidden).string();
    // Watched from before it exists, so that no signal finds it unwatched.
    PendingFile pending(pattern);
    int fd = ::mkstemp(pattern.data());
    if (pattern.size() < sizeof pending_path)
        std::memcpy(pending_path, pattern.c_str(), pattern.size() + 1);
    if (fd < 0) {
        failure = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    fs::path temporary(pattern);
    mode_t mask = ::umask(0);
    ::umask(mask);
    bool written = ::fchmod(fd, 0666 & ~mask) == 0 && write_whole(fd, text.data(), text.size()) &&
                   ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        saved = errno;
    }
    if (written && take_name(temporary, path, replace) == 0) return true;
    if (written) saved = errno;
    ::unlink(temporary.c_str());
    failure = saved == EEXIST ? path.string() + " exists; --force replaces it"
                              : "cannot write " + path.string() + ": " + std::strerror(saved);
    return false;
}

}  // namespace tvx
