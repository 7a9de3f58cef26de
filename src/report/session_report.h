// `tolvanex report NAME`: NAME.html from the files a session left in its
// directory, or a message naming the file that cannot be read and nothing
// written.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace tvx {

// NAME is the session's base name (the output file's), with or without
// ".out". Returns 0 when the page is written, 1 otherwise; says which on
// out or err.
int run_report(const std::filesystem::path& directory, const std::string& name, std::FILE* out,
               std::FILE* err);

}  // namespace tvx
