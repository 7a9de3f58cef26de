// The history file picker: the history files of the current directory in
// a pick list, for the batch session to replay one of them.
#pragma once

#include <string>

#include "console/console.h"

namespace tvx {

// Results that are not a base name.
inline constexpr const char* kPickEscaped = "ESCKEY";
inline constexpr const char* kPickNotFound = "notfound";

// Lets the user pick a history file. On entry name holds the extension to
// look for ("HST", matched without regard to case); on return it holds the
// base name of the file picked as DOS shows it (upper case, at most 8
// characters), kPickEscaped or kPickNotFound. file_name receives the file's
// real name in the current directory, the one to open (a picked ALPHA.HST
// may be alpha.hst, and a base is cut to 8 characters); it is empty unless
// a file was picked, which also tells a file called ESCKEY.HST from Esc.
void pick_history_file(Console& console, std::string& name, std::string& file_name);

}  // namespace tvx
