// Whole sessions for the fuzz targets: a key script played in a scratch
// directory that holds only the files given, as tolvanex-play plays it.
#pragma once

#include <functional>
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

namespace tvx {
class Machine;
struct ProcessHistory;
}  // namespace tvx

namespace tvx::fuzz {

// The same scratch directory and scripted machine, with play in place of
// the whole program: a target that needs only part of a session sets the
// rest up directly, and each input costs that much less.
void play_on_machine(const std::string& keys, const FileContents& files,
                     const std::function<void(Machine&)>& play);

// The history of the targets that replay a file over one, set as data entry
// stores it, so that no session need be typed first: six single values
// (under a moving statistics option, from the start-up value 10, with the
// EWMA's weight 0.2), or four pairs for the regret kinds that need two
// values.
void set_history(ProcessHistory& history, int moving_option, bool pairs);

}  // namespace tvx::fuzz
