// The page's tools beside the session, called from page/tools.js: the
// command line's `import` and `report`, run as `tolvanex` runs them in a
// folder of the page's memory that the script fills with the session's
// files and reads back; and one zip of a folder. The script calls these
// directly while the session waits for a key (no runtime's ccall, which
// would wait for the suspended program); none of them suspends.
#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "console/answers/answer_scan.h"
#include "import/import_command.h"
#include "pc/regular_file.h"
#include "pc/write_whole.h"
#include "report/session_report.h"
#include "web/zip_writer.h"

namespace {

namespace fs = std::filesystem;

// What the script hands in (fields apart by kArgumentSeparator) and what a
// tool said, kept until the next call.
std::string g_buffer;
std::string g_output;
std::string g_errors;
constexpr char kArgumentSeparator = '\x1f';  // ASCII's unit separator

// A stream that keeps what is written to it, for the panel.
class CapturedFile {
  public:
    CapturedFile() : file_(open_memstream(&text_, &size_)) {}
    ~CapturedFile() {
        close();
        std::free(text_);
    }
    CapturedFile(const CapturedFile&) = delete;
    CapturedFile& operator=(const CapturedFile&) = delete;
    std::FILE* get() const { return file_; }
    std::string text() {
        close();
        return text_ != nullptr ? std::string(text_, size_) : "";
    }

  private:
    void close() {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
    }
    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

// Runs in directory as its working directory, and goes back after.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const char* directory) {
        char here[4096];
        if (getcwd(here, sizeof here) != nullptr) previous_ = here;
        entered_ = chdir(directory) == 0;
    }
    ~WorkingDirectory() {
        if (!previous_.empty()) (void)chdir(previous_.c_str());
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    bool entered() const { return entered_; }

  private:
    std::string previous_;
    bool entered_ = false;
};

// What the command line makes of `tolvanex import` with these choices, each
// "" where the form leaves it to the command line's default.
struct ImportChoices {
    std::string input, column, separator, scale, name, output;
    bool force = false;
};

// The import's options as the command line settles them for the same
// choices; "" or what the command line would refuse.
std::string import_options(const ImportChoices& choices, tvx::ImportOptions& options) {
    options.input = choices.input;
    options.output = choices.output;
    options.force = choices.force;
    tvx::TableImportOptions& table = options.table;
    if (!choices.column.empty()) table.table.columns = {choices.column};
    // --sep's names of the separators
    struct Separator {
        const char* name;
        char character;
    };
    static constexpr Separator kSeparators[] = {{"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}};
    const Separator* separator =
        std::find_if(std::begin(kSeparators), std::end(kSeparators),
                     [&](const Separator& known) { return choices.separator == known.name; });
    if (separator != std::end(kSeparators))
        table.separator = separator->character;
    else if (!choices.separator.empty())
        return "--sep " + choices.separator + ": the separator is comma, semicolon or tab";
    if (!choices.scale.empty()) {
        double value = 0.0;
        const char* end = nullptr;
        if (!tvx::scan_double(choices.scale.c_str(), value, &end) || *end != '\0' || value == 0.0 ||
            !std::isfinite(value))
            return "--scale: a number other than 0 is needed, not " + choices.scale;
        table.scale = value;
    }
    if (choices.name.find(',') != std::string::npos) return "--name takes one name";
    if (!choices.name.empty()) table.names = {choices.name};
    return "";
}

std::vector<std::string> split_arguments(const std::string& joined) {
    std::vector<std::string> arguments;
    if (joined.empty()) return arguments;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = joined.find(kArgumentSeparator, start);
        arguments.push_back(joined.substr(start, end - start));
        if (end == std::string::npos) return arguments;
        start = end + 1;
    }
}

// Every regular file of directory, by name, into one archive.
bool zip_folder(const fs::path& directory, const fs::path& archive, std::string& problem) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file()) files.push_back(entry->path());
    if (error) {
        problem = directory.string() + ": " + error.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    tvx::ZipWriter zip;
    for (const fs::path& file : files) {
        std::string bytes, why;
        struct stat info {};
        if (!tvx::read_regular_file(file, bytes, why)) {
            problem = file.filename().string() + " cannot be read: " + why;
            return false;
        }
        if (stat(file.c_str(), &info) != 0) info.st_mtime = 0;
        if (!zip.add(file.filename().string(), bytes, info.st_mtime, problem)) {
            problem = file.filename().string() + ": " + problem;
            return false;
        }
    }
    std::vector<std::uint8_t> bytes = zip.finish();
    int fd = ::open(archive.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0 && tvx::write_whole(fd, bytes.data(), bytes.size());
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written)
        problem = "the archive could not be written: " + std::string(std::strerror(errno));
    return written;
}

// Runs a tool in directory with its standard output and error kept for
// the panel.
template <typename Tool>
int run_tool(const char* directory, Tool tool) {
    // The page's file system starts with a mask of 0777, which would leave
    // a file the import makes unreadable.
    umask(022);
    int status = 1;
    CapturedFile out, err;
    try {
        WorkingDirectory here(directory);
        if (here.entered())
            status = tool(out.get(), err.get());
        else
            std::fprintf(err.get(), "tolvanex: %s cannot be entered\n", directory);
    } catch (const std::exception& failure) {
        std::fprintf(err.get(), "tolvanex: %s\n", failure.what());
    }
    g_output = out.text();
    g_errors = err.text();
    return status;
}

}  // namespace

extern "C" {

// Room for size bytes that the script fills before a call (NUL-ended).
EMSCRIPTEN_KEEPALIVE char* tvx_tool_buffer(int size) {
    g_buffer.assign(static_cast<std::size_t>(std::max(size, 1)), '\0');
    return g_buffer.data();
}

// Each call takes its strings from the buffer, apart by ASCII's unit
// separator, and leaves what the tool said in tvx_tool_output and
// tvx_tool_errors.

// `tolvanex import` in a directory: the buffer holds the directory, then
// the form's choices (input, column, separator, scale, name, output, and
// "1" to replace). Its status.
EMSCRIPTEN_KEEPALIVE int tvx_import() {
    std::vector<std::string> fields = split_arguments(g_buffer.c_str());
    fields.resize(8);
    ImportChoices choices{fields[1], fields[2], fields[3],       fields[4],
                          fields[5], fields[6], fields[7] == "1"};
    return run_tool(fields[0].c_str(), [&](std::FILE* out, std::FILE* err) {
        tvx::ImportOptions options;
        std::string refused = import_options(choices, options);
        if (refused.empty()) return tvx::run_import(options, out, err);
        std::fprintf(err, "tolvanex: %s\n", refused.c_str());
        return tvx::kImportMisused;
    });
}

// `tolvanex report NAME` in a directory: the buffer holds the directory and
// NAME. Its status.
EMSCRIPTEN_KEEPALIVE int tvx_report() {
    std::vector<std::string> fields = split_arguments(g_buffer.c_str());
    fields.resize(2);
    return run_tool(fields[0].c_str(), [&](std::FILE* out, std::FILE* err) {
        return tvx::run_report(".", fields[1], out, err);
    });
}

// The regular files of a directory in one zip: the buffer holds the
// directory and the archive's path. 0, or 1 with the reason.
EMSCRIPTEN_KEEPALIVE int tvx_zip_folder() {
    std::vector<std::string> fields = split_arguments(g_buffer.c_str());
    fields.resize(2);
    g_output.clear();
    g_errors.clear();
    try {
        return zip_folder(fields[0], fields[1], g_errors) ? 0 : 1;
    } catch (const std::exception& failure) {
        g_errors = failure.what();
        return 1;
    }
}

EMSCRIPTEN_KEEPALIVE const char* tvx_tool_output() {
    return g_output.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tvx_tool_errors() {
    return g_errors.c_str();
}

}  // extern "C"
