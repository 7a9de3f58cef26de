// The one loop that writes a whole buffer to a file descriptor, for every
// writer of the program: the session's file streams, the terminal, the
// report's page, the import's history file, the examples, kept copies.
#pragma once

#include <cstddef>

namespace tvx {

// write(2) until all size bytes are written, again after EINTR; false with
// errno set when a write fails (ENOSPC when one writes nothing). Safe in a
// signal handler.
bool write_whole(int fd, const void* data, std::size_t size);

}  // namespace tvx
