// Faults from outside the program, made without root: a file-size limit
// that makes writes fail as on a full disk, and FIFOs in place of files.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace tvx::testing {

// Lets no file grow past bytes while it lives: a write that crosses the
// limit writes what fits, and the next one fails with EFBIG, as a disk
// that fills does with ENOSPC. SIGXFSZ is ignored so that the write
// reports the failure instead of ending the test.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// A FIFO under path: opening it the usual way would wait for a partner.
inline void make_fifo(const std::filesystem::path& path) {
    ::mkfifo(path.c_str(), 0666);
}

}  // namespace tvx::testing
