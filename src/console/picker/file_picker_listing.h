// The one-directory listing behind the history file picker.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pc/machine.h"

namespace tvx {

// Whether name matches a DOS wildcard ("*" any run of characters, "?" any
// one), without regard to case.
bool wildcard_match(const std::string& wildcard, const std::string& name);

// Up to max names of ordinary files of the machine's current directory
// (no subdirectories, no names that begin with ".") that match wildcard,
// in alphabetical order without regard to case. Names the screen could not
// show as they are (a control character or a byte above 126 in them, or a
// leading blank, which leaves no base name) are left out before counting.
std::vector<std::string> list_files(const Machine& machine, const std::string& wildcard,
                                    std::size_t max);

}  // namespace tvx
