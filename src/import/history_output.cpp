/*
 * Checks the target, writes the text to a scratch file and commits that to the path only once the
 * mode is set and every byte is written; each refusal or error puts its reason in failure.
 */
#include "import/history_output.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "pc/regular_file.h"
#include "pc/scratch_file.h"
#include "pc/write_whole.h"

namespace tvx {

namespace fs = std::filesystem;

bool write_history_file(const fs::path& path, const std::string& text, bool replace,
                        std::string& failure) {
    std::error_code error;
    // Looks at a link itself, so even a dangling one counts as existing; the check below follows
    // it and refuses it.
    fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status)) {
        if (!replace) {
            failure = path.string() + " exists; --force replaces it";
            return false;
        }
        if (!fs::is_regular_file(fs::status(path, error))) {
            failure = path.string() + " is not a regular file; it is left as it is";
            return false;
        }
    }

    // Hidden scratch files that an import or a session killed here left go first.
    remove_stale_scratch_files(path.parent_path());
    ScratchFile scratch;
    std::string why;
    if (!scratch.create(path, why)) {
        failure = "cannot write " + path.string() + ": " + why;
        return false;
    }
    // umask can be read only by setting it, hence the second call; a mask of 022 gives mode 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(scratch.fd(), 0666 & ~mask) == 0 &&
        write_whole(scratch.fd(), text.data(), text.size()) && scratch.commit(path, replace))
        return true;
    // Saved first, since discarding may change errno.
    int saved = errno;
    scratch.discard();
    failure = saved == EEXIST ? path.string() + " exists; --force replaces it"
                              : "cannot write " + path.string() + ": " + std::strerror(saved);
    return false;
}

}  // namespace tvx
