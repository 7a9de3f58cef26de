// The program's entry, on a machine that a front end shows: start-up, the
// session and closing.
#pragma once

#include <string>

#include "console/files/folder_words.h"

namespace tvx {

class Machine;

// The status of a session that ended as it should, but with a file it wrote
// incomplete, missing or replaced (the reminders say which).
inline constexpr int kFilesNotWholeStatus = 3;

struct ProgramResult {
    int status = 0;
    // The closing reminders, for the real terminal to show once it has been
    // restored (empty when the session ended without them).
    std::string farewell;
};

// Runs one whole session; returns when the program would exit. words name
// the place of the session's files in the reminders and the picker (they
// must outlive the call).
ProgramResult run_program(Machine& machine, const FolderWords& words = directory_words());

}  // namespace tvx
