// Whole sessions for the fuzz targets: a key script played in a scratch
// directory that holds only the files given, as tolvanex-play plays it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tvx::fuzz {

using FileContents = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Plays keys as a session in an empty scratch directory with these files.
// The session may end (X, Q, Esc in the interrupt dialogue) or run out of
// keys; either is a normal end. Anything else that escapes is a fault.
void play_session(const std::string& keys, const FileContents& files);

}  // namespace tvx::fuzz
