// The lines of a regret calcs file, formatted in this one place: the regret
// dialogue writes them as its answers are given, and the examples' generator
// writes a file that replays a regret analysis.
#pragma once

#include <string>

namespace tvx {

// "%d\n": the code chosen in the REGRET Function MENU.
std::string regret_choice_record(int code);

// "%8.4lf\n": the value a number prompt took.
std::string regret_number_record(double value);

}  // namespace tvx
