// File names typed at the prompts of set-up, monitoring and the plots.
// Every file lives in the current directory: a directory or drive part
// typed before the name is dropped, and the rest is cut to a base name as the
// session always cuts it (before the first "." or blank, at most 8
// characters).
#pragma once

#include <string>

namespace tvx {

inline constexpr const char* kDefaultFileBase = "tolvanex";
// The characters a file-name answer takes: a base name and one more, so
// that a name too long to keep is seen and cut.
inline constexpr int kNameAnswerLength = 9;

// The base name an answer gives. An answer that holds no word keeps
// current; a base that comes out empty becomes default_base.
std::string base_name_from_answer(const char* answer, const std::string& current,
                                  const char* default_base = kDefaultFileBase);

}  // namespace tvx
