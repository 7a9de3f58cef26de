/*
 * Reads files for the report and works out their times and name endings. read_report_file checks a
 * file's kind and size before it hands the path to the reader, while file_times fills the timespec
 * values that local_time can turn into text.
 */
#include "report/report_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "pc/regular_file.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

// Larger than any file a session writes (1200 observations make an output
// file of well under a megabyte).
constexpr std::uintmax_t kLargestFile = 64u << 20;

}  // namespace

bool read_report_file(const fs::path& path, std::string& bytes, std::string& problem) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (error) {
        problem = error.message();
        return false;
    }
    // The status follows symbolic links, so a link to a regular file passes. A pipe is refused
    // before it is opened, as opening one can wait without end for a writer.
    if (!fs::is_regular_file(status)) {
        problem = "it is not a regular file";
        return false;
    }
    if (fs::file_size(path, error) > kLargestFile) {
        problem = "it is far larger than any file a session writes";
        return false;
    }
    return read_regular_file(path, bytes, problem);
}

bool file_times(const fs::path& path, FileTimes& times) {
#ifdef __EMSCRIPTEN__
    // The web page's file system keeps no creation time.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    times.modified = info.st_mtim;
    return true;
#else
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME | STATX_BTIME, &info) != 0) return false;
    times.modified = {static_cast<time_t>(info.stx_mtime.tv_sec),
                      static_cast<long>(info.stx_mtime.tv_nsec)};
    // stx_mask tells which fields were really filled in, so birth means something only when
    // has_birth is set.
    times.has_birth = (info.stx_mask & STATX_BTIME) != 0;
    times.birth = {static_cast<time_t>(info.stx_btime.tv_sec),
                   static_cast<long>(info.stx_btime.tv_nsec)};
    return true;
#endif
}

std::string local_time(const timespec& when) {
    std::tm parts{};
    localtime_r(&when.tv_sec, &parts);
    char text[32];
    // With a four-digit year the text takes 19 characters and a closing zero, well inside the 32.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

bool ends_with_folded(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        // The cast is needed because tolower does not accept negative char values. Only text is
        // folded, so a capital letter in suffix matches nothing.
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
    }
    return true;
}

}  // namespace tvx
