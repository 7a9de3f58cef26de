#include "pc/kept_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pc/write_whole.h"

namespace tvx {
namespace {

// Closes a descriptor when it goes, and removes the unfinished copy.
struct Scratch {
    int fd = -1;
    std::string path;
    ~Scratch() {
        if (fd >= 0) ::close(fd);
        if (!path.empty()) ::unlink(path.c_str());
    }
};

bool copy_bytes(int from, int to) {
    char buffer[64 << 10];
    for (;;) {
        ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!write_whole(to, buffer, static_cast<std::size_t>(got))) return false;
    }
}

}  // namespace

std::string kept_copy_name(const std::string& name) {
    return name + ".bak";
}

bool keep_copy(const std::filesystem::path& original, const struct stat& expected,
               const std::filesystem::path& copy, std::string& failure) {
    auto fail = [&failure](const char* why) {
        failure = why;
        return false;
    };
    Scratch source;
    source.fd = ::open(original.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (source.fd < 0) return fail(std::strerror(errno));
    struct stat now {};
    if (::fstat(source.fd, &now) != 0) return fail(std::strerror(errno));
    if (now.st_dev != expected.st_dev || now.st_ino != expected.st_ino)
        return fail("another file took its name");

    // a hidden sibling, so that the rename stays on one file system
    std::string hidden = ".";
    hidden += copy.filename().string();
    hidden += ".XXXXXX";
    Scratch target;
    target.path = (copy.parent_path() / hidden).string();
    target.fd = ::mkstemp(target.path.data());
    if (target.fd < 0) {
        target.path.clear();
        return fail(std::strerror(errno));
    }
    if (!copy_bytes(source.fd, target.fd) || ::fchmod(target.fd, now.st_mode & 0666) != 0 ||
        ::fsync(target.fd) != 0)
        return fail(std::strerror(errno));
    int fd = target.fd;
    target.fd = -1;
    if (::close(fd) != 0) return fail(std::strerror(errno));
    if (std::rename(target.path.c_str(), copy.c_str()) != 0) return fail(std::strerror(errno));
    target.path.clear();
    // The rename reaches the disk with the directory.
    int directory = ::open(copy.parent_path().empty() ? "." : copy.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

}  // namespace tvx
