// File names as the session handles them: a base of at most 8 characters
// and a 3-letter extension.
#pragma once

#include <string>

namespace tvx {

inline constexpr std::size_t kBaseNameLength = 8;

// The characters before the first "." or blank, at most 8 of them.
std::string cut_to_base(const std::string& name);

}  // namespace tvx
