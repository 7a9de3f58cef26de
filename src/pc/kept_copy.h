// The earlier contents of a file that the session is about to empty and
// write afresh, kept beside it under NAME.bak (one generation: an older copy
// is replaced). The copy is written to a hidden sibling, flushed to the disk
// and only then renamed to NAME.bak, so a failure at any step leaves both the
// file and any older copy as they were, and the caller does not empty it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace tvx {

// The name of the copy kept of the file name.
std::string kept_copy_name(const std::string& name);

// Copies the regular file at original, which must still be the file
// described by expected (device and inode), to copy. False, with failure
// saying why in words, when the copy is not complete on the disk.
bool keep_copy(const std::filesystem::path& original, const struct stat& expected,
               const std::filesystem::path& copy, std::string& failure);

}  // namespace tvx
