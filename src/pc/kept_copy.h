// The earlier contents of a file that the session is about to empty and
// write afresh, kept beside it under NAME.bak (one generation: an older copy
// is replaced, but only by a file that holds data, so that sessions that
// start and stop, or are killed, before they record anything never cost the
// copy of the last one that did). The copy is written to a scratch file,
// flushed to the disk and only then renamed to NAME.bak, so a failure at any
// step leaves both the file and any older copy as they were, and the caller
// does not empty it.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace tvx {

// Whether a file's contents are data worth a kept copy; the file is read
// from its start. Empty: whatever it holds.
using HoldsData = std::function<bool(std::FILE* contents)>;

enum class KeptCopy {
    kKept,
    kNothingToKeep,  // the file holds no data: no copy made, an older one left as it is
    kFailed,
};

// The name of the copy kept of the file name.
std::string kept_copy_name(const std::string& name);

// Copies the regular file at original, which must still be the file
// described by expected (device and inode), to copy, when it holds data.
// kFailed, with failure saying why in words, when the copy is not complete
// on the disk.
KeptCopy keep_copy(const std::filesystem::path& original, const struct stat& expected,
                   const std::filesystem::path& copy, const HoldsData& holds_data,
                   std::string& failure);

}  // namespace tvx
