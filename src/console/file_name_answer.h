// File names typed at the set-up prompts. Every file lives in the current
// directory: a directory or drive part typed before the name is dropped, and
// the rest is cut to a base name as the session always cuts it.
#pragma once

#include <string>

namespace tvx {

// The base name an answer gives, or fallback when the answer holds no word
// or its base is empty.
std::string base_name_from_answer(const char* answer, const std::string& fallback);

}  // namespace tvx
