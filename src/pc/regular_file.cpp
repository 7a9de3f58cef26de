#include "pc/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tvx {
namespace {

constexpr const char* kNotRegular = "it is not a regular file";

}  // namespace

int open_regular_file(const std::filesystem::path& path, int flags, struct stat& info,
                      std::string& failure) {
    // Look first, so that nothing but a regular file is ever opened (opening
    // some devices does something); the check after the open closes the gap
    // in which another file could take the name.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        failure = kNotRegular;
        return -1;
    }
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        failure = std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        failure = kNotRegular;
        ::close(fd);
        return -1;
    }
    // a regular file never blocks; reads and writes go on as usual
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool read_regular_file(const std::filesystem::path& path, std::string& bytes, std::string& failure,
                       std::size_t limit) {
    struct stat info {};
    int fd = open_regular_file(path, O_RDONLY, info, failure);
    if (fd < 0) return false;
    bytes.clear();
    char block[65536];
    while (bytes.size() < limit) {
        std::size_t wanted = std::min(sizeof block, limit - bytes.size());
        ssize_t got = ::read(fd, block, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

}  // namespace tvx
