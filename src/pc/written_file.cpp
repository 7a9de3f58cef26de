/*
 * Judges a file first by its recorded outcome, then by what its path names now.
 */
#include "pc/written_file.h"

#include <sys/stat.h>

namespace tvx {

FileFate file_fate(const WrittenFile& file) {
    if (file.failed() || !file.opened) return FileFate::kIncomplete;
    struct stat now {};
    if (::stat(file.path.c_str(), &now) != 0) return FileFate::kGone;
    // An inode number is unique only within its device, so both are compared.
    if (now.st_dev != file.device || now.st_ino != file.inode) return FileFate::kReplaced;
    return FileFate::kWhole;
}

}  // namespace tvx
