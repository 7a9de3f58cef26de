// What a batch history file still holds when data entry has stopped reading
// it because the process history is full.
#pragma once

#include <cstdio>

namespace tvx {

// The observation lines after the read position, up to the quit line (one
// that starts with Q or q) or the end of the file. Lines of blanks alone
// hold no observation and are not counted. The read position is left as it
// was; a stream whose position cannot be told (a pipe) is not read, and
// gives 0.
long observation_lines_left(std::FILE* file);

}  // namespace tvx
