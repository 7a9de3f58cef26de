// Opening a file of the session without ever blocking: a FIFO would wait
// for a partner that never comes, and a device or a directory is no place
// for a session file, so anything but a regular file is refused.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace tvx {

// open(2) with flags (and mode 0666 when it creates); the descriptor, or -1
// with failure saying why in words. info receives what the open found.
int open_regular_file(const std::filesystem::path& path, int flags, struct stat& info,
                      std::string& failure);

// The whole of a regular file, at most limit bytes of it; false with failure
// saying why in words.
bool read_regular_file(const std::filesystem::path& path, std::string& bytes, std::string& failure,
                       std::size_t limit = static_cast<std::size_t>(-1));

}  // namespace tvx
