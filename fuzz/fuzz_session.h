// Whole sessions for the fuzz targets: a key script played in a scratch
// directory that holds only the files given, as tolvanex-play plays it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tvx::fuzz {

// Typed histories for the sessions that replay a file over one: single
// values, and pairs for the regret kinds that need two values.
inline constexpr const char* kTypedSingles =
    "9.5{Enter}10{Enter}10.5{Enter}11{Enter}9{Enter}12{Enter}";
inline constexpr const char* kTypedPairs =
    "9.5{Enter}1{Enter}10{Enter}2{Enter}12{Enter}0{Enter}8{Enter}3{Enter}";

using FileContents = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Plays keys as a session in an empty scratch directory with these files.
// The session may end (X, Q, Esc in the interrupt dialogue) or run out of
// keys; either is a normal end. Anything else that escapes is a fault.
void play_session(const std::string& keys, const FileContents& files);

}  // namespace tvx::fuzz

namespace tvx {
class Machine;
}

namespace tvx::fuzz {

// The same scratch directory and scripted machine, with play in place of
// the whole program: a target that needs only part of a session sets the
// rest up directly, and each input costs that much less.
void play_on_machine(const std::string& keys, const FileContents& files,
                     const std::function<void(Machine&)>& play);

}  // namespace tvx::fuzz
