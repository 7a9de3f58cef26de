/*
 * Writes a buffer in a loop, advancing past each partial write; size 0 succeeds without a call.
 */
#include "pc/write_whole.h"

#include <unistd.h>

#include <cerrno>

namespace tvx {

bool write_whole(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so a stale value would otherwise reach the caller.
            if (written == 0) errno = ENOSPC;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace tvx
