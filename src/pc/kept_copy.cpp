/*
 * Copies a file to a second name through a scratch file, once the file proves to be the expected
 * one and the caller's predicate finds data in it. One descriptor serves the identity check, the
 * predicate and the copy, so all three see the same file even if its name is moved meanwhile.
 */
#include "pc/kept_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pc/regular_file.h"
#include "pc/scratch_file.h"
#include "pc/write_whole.h"

namespace tvx {
namespace {

// Closes a descriptor when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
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

// Asks holds_data about the file open on fd, and rewinds it for the copy.
bool worth_keeping(int fd, const HoldsData& holds_data) {
    if (!holds_data) return true;
    // fclose closes only the duplicate and leaves fd open. The two share one file offset, though,
    // so without the rewind below the copy would start wherever the predicate stopped reading.
    int reading = ::dup(fd);
    std::FILE* contents = reading < 0 ? nullptr : ::fdopen(reading, "r");
    if (contents == nullptr) {
        if (reading >= 0) ::close(reading);
        return true;  // kept when in doubt
    }
    bool data = holds_data(contents);
    std::fclose(contents);
    ::lseek(fd, 0, SEEK_SET);
    return data;
}

}  // namespace

std::string kept_copy_name(const std::string& name) {
    return name + ".bak";
}

KeptCopy keep_copy(const std::filesystem::path& original, const struct stat& expected,
                   const std::filesystem::path& copy, const HoldsData& holds_data,
                   std::string& failure) {
    auto fail = [&failure](const char* why) {
        failure = why;
        return KeptCopy::kFailed;
    };
    Descriptor source;
    source.fd = ::open(original.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (source.fd < 0) return fail(std::strerror(errno));
    struct stat now {};
    if (::fstat(source.fd, &now) != 0) return fail(std::strerror(errno));
    if (now.st_dev != expected.st_dev || now.st_ino != expected.st_ino)
        return fail("another file took its name");
    if (!worth_keeping(source.fd, holds_data)) return KeptCopy::kNothingToKeep;

    ScratchFile scratch;
    std::string why;
    if (!scratch.create(copy, why)) {
        failure = why;
        return KeptCopy::kFailed;
    }
    // The mask keeps only read and write bits, so 0755 becomes 0644. The mode is set before
    // commit, so the copy does not appear under its name with other permissions.
    if (!copy_bytes(source.fd, scratch.fd()) || ::fchmod(scratch.fd(), now.st_mode & 0666) != 0 ||
        !scratch.commit(copy, true))
        return fail(std::strerror(errno));
    return KeptCopy::kKept;
}

}  // namespace tvx
