// What the session knows of each file it writes. The machine keeps one entry
// per file from the moment the file is opened until the program ends, so
// that the closing can say which files are incomplete, deleted or replaced.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tvx {

struct WrittenFile {
    std::string name;  // as the session names it, for the messages
    std::filesystem::path path;
    // The file it was when opened, to tell it from another one put under its name.
    dev_t device = 0;
    ino_t inode = 0;
    bool opened = false;  // false: it could not even be created
    // Not created because the earlier file of its name, which holds data,
    // could not be kept first: that file is left as it was.
    bool left_as_it_was = false;
    off_t whole_size = 0;  // where its last whole record ends
    // The name under which the file it emptied was kept; empty when none was.
    std::string kept_copy;
    // Why it could not be written to the end, in words; empty while it is whole.
    std::string failure;

    bool failed() const { return !failure.empty(); }
};

enum class FileFate {
    kWhole,       // everything was written, and it is still the file under its name
    kIncomplete,  // a write, the close or the creation failed
    kGone,        // no file has its name any more
    kReplaced,    // another file has taken its name
};

// Looks at the directory now: what became of the file.
FileFate file_fate(const WrittenFile& file);

}  // namespace tvx
