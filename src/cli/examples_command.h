// `tolvanex examples [DIR]`: the example files copied into a directory,
// each one only where no file of its name is there yet.
#pragma once

#include <cstdio>
#include <filesystem>
#include <vector>

namespace tvx {

// Where the examples may be, for the program at `program`: installed,
// PREFIX/share/tolvanex/examples beside PREFIX/bin, or in the build tree,
// the examples directory beside the program.
std::vector<std::filesystem::path> example_directories(const std::filesystem::path& program);

// The running program's own file.
std::filesystem::path running_program();

// Copies the examples of the first of `sources` that has them into
// `target`. Returns 0 when every file is there afterwards, 1 otherwise.
int run_examples(const std::vector<std::filesystem::path>& sources,
                 const std::filesystem::path& target, std::FILE* out, std::FILE* err);

}  // namespace tvx
