// `tolvanex import`: a history file written from a CSV or plain-text table,
// the file a keyboard session would have written for the same answers, so
// that batch mode replays it. Nothing is written unless the whole table is
// good, and an existing history file is replaced only when asked.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "import/table_import.h"

namespace tvx {

struct ImportOptions {
    std::filesystem::path directory = ".";  // relative names are taken from here
    std::string input;                      // "-" for the standard input
    std::string output;                     // "" for the input's base name
    TableImportOptions table;
    bool force = false;
    // The weight and start-up value as given, to be typed again at the replay.
    std::string weight_answer = "0.2";
    std::string startup_answer = "-999";
};

inline constexpr int kImportDone = 0;
inline constexpr int kImportFailed = 1;
inline constexpr int kImportMisused = 2;  // the command line cannot work

// Runs the import; the summary goes to out, errors to err.
int run_import(const ImportOptions& options, std::FILE* out, std::FILE* err);

// The history file name for a wanted name or input file: its base as the
// session cuts file names (printable ASCII, before the first "." or blank,
// at most 8 characters) and ".hst"; "" when no base is left.
std::string history_file_name(const std::string& name);

}  // namespace tvx
