// What a history file holds for a replay: the observations of a whole file,
// and what a batch file still holds when data entry has stopped reading it
// because the process history is full.
#pragma once

#include <cstdio>

namespace tvx {

// The observation lines after the read position, up to the quit line (one
// that starts with Q or q) or the end of the file. Lines of blanks alone
// hold no observation and are not counted. The read position is left as it
// was; a stream whose position cannot be told (a pipe) is not read, and
// gives 0.
long observation_lines_left(std::FILE* file);

// The observation lines that a whole history file holds for a replay: those
// after its set-up lines (the number of values per observation, then one
// name, or two for pairs), counted as above. The file is read from its
// start and left there.
long replayed_observation_lines(std::FILE* file);

}  // namespace tvx
