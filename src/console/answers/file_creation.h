// Creating a file that the session writes, with the default name to fall
// back on: the set-up's history and output files and monitoring's new-data
// file all try the name asked for, then the default, and say what happened.
#pragma once

#include <string>

#include "console/console.h"

namespace tvx {

// What the user is told at each step, already formatted.
struct CreationMessages {
    std::string cannot_create;   // the name asked for could not be created
    std::string using_default;   // the default was created instead
    std::string cannot_default;  // the default could not be created either
};

// Whether a file of the name that holds data is kept as its kept copy
// first, and what its data are.
enum class KeepEarlier {
    kNo,
    kHistory,  // a history file: its observation lines
    kNewData,  // a new-data file: its value lines
};

struct CreatedFile {
    FileStream stream;       // null when neither name could be created
    bool fell_back = false;  // the name asked for could not be created
};

// Creates name (the default name when that fails, and then sets name to it).
// Unless KeepEarlier::kNo, a file of either name that holds data is first
// kept as its kept copy; when it cannot be, it is left alone and the file
// counts as not created, and the user is told why.
CreatedFile create_with_fallback(Console& console, TextWindow* window, std::string& name,
                                 const std::string& default_name, const CreationMessages& messages,
                                 KeepEarlier keep);

}  // namespace tvx
