// The report reads every file first and writes the page only once all of
// them could be read: a file it cannot read stops it before anything is
// written, and the page goes out under a temporary name that is renamed
// into place, so that an old report is never left half replaced.
#include "report/session_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "pc/write_whole.h"
#include "report/pcx_picture.h"
#include "report/plot_titles.h"
#include "report/report_page.h"
#include "screen/png_copy.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

// Larger than any file a session writes (1200 observations make an output
// file of well under a megabyte).
constexpr std::uintmax_t kLargestFile = 64u << 20;

struct FileTimes {
    timespec modified{};
    bool has_birth = false;
    timespec birth{};
};

bool times_of(const fs::path& path, FileTimes& times) {
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME | STATX_BTIME, &info) != 0) return false;
    times.modified = {static_cast<time_t>(info.stx_mtime.tv_sec),
                      static_cast<long>(info.stx_mtime.tv_nsec)};
    times.has_birth = (info.stx_mask & STATX_BTIME) != 0;
    times.birth = {static_cast<time_t>(info.stx_btime.tv_sec),
                   static_cast<long>(info.stx_btime.tv_nsec)};
    return true;
}

std::string local_time(const timespec& when) {
    std::tm parts{};
    localtime_r(&when.tv_sec, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// The whole file, or false with the reason.
bool read_file(const fs::path& path, std::string& bytes, std::string& problem) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (error) {
        problem = error.message();
        return false;
    }
    if (!fs::is_regular_file(status)) {
        problem = "it is not a regular file";
        return false;
    }
    if (fs::file_size(path, error) > kLargestFile) {
        problem = "it is far larger than any file a session writes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        problem = "reading it failed";
        return false;
    }
    bytes = text.str();
    return true;
}

bool ends_with_folded(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
    }
    return true;
}

std::size_t line_count(const std::string& text) {
    std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return !text.empty() && text.back() != '\n' ? lines + 1 : lines;
}

class ReportBuilder {
  public:
    ReportBuilder(const fs::path& directory, std::string base, std::FILE* err)
        : directory_(directory), base_(std::move(base)), err_(err) {}

    bool gather(ReportInputs& inputs);

  private:
    bool fail(const std::string& file, const std::string& problem) {
        std::fprintf(err_, "tolvanex: cannot make the report: %s: %s; nothing written\n",
                     file.c_str(), problem.c_str());
        return false;
    }
    bool history(ReportInputs& inputs);
    bool other_files(ReportInputs& inputs);
    bool pictures(ReportInputs& inputs, const FileTimes& output_times);

    fs::path directory_;
    std::string base_;
    std::FILE* err_;
};

bool ReportBuilder::gather(ReportInputs& inputs) {
    inputs.base = base_;
    inputs.output_name = base_ + ".out";
    fs::path output_path = directory_ / inputs.output_name;
    std::string text, problem;
    if (!read_file(output_path, text, problem)) return fail(inputs.output_name, problem);
    if (!read_session_output(text, inputs.output, problem))
        return fail(inputs.output_name, "not a whole TolVanex output file (" + problem + ")");
    FileTimes times;
    if (!times_of(output_path, times)) return fail(inputs.output_name, std::strerror(errno));
    inputs.written = local_time(times.modified);
    inputs.files.push_back(
        {inputs.output_name, "output file", std::to_string(line_count(text)) + " lines"});
    return history(inputs) && other_files(inputs) && pictures(inputs, times);
}

// The history file of the same name, when it holds the history the output
// file describes: its values give the histograms.
bool ReportBuilder::history(ReportInputs& inputs) {
    std::string name = base_ + ".hst";
    fs::path path = directory_ / name;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        inputs.history_note = "No history file " + name + ", so no histograms.";
        return true;
    }
    std::string text, problem;
    if (!read_file(path, text, problem)) return fail(name, problem);
    HistoryValues values;
    if (!read_history_values(text, values, problem))
        return fail(name, "not a history file (" + problem + ")");
    const SessionOutput& output = inputs.output;
    bool same = std::to_string(values.values_per_obs) == output.values_per_obs &&
                values.names == std::vector<std::string>(
                                    output.names.begin(),
                                    output.names.begin() +
                                        std::min(output.names.size(), values.names.size())) &&
                std::to_string(values.first.size()) == output.observation_count;
    std::string holds = std::to_string(values.first.size()) +
                        (values.values_per_obs == 2 ? " pairs of values" : " values");
    if (!same) {
        inputs.history_note = name + " does not hold the history that " + inputs.output_name +
                              " describes, so no histograms.";
        holds += ", not this history";
    } else {
        inputs.history = values;
    }
    inputs.files.push_back({name, "history file", holds});
    return true;
}

bool ReportBuilder::other_files(ReportInputs& inputs) {
    struct Other {
        const char* extension;
        const char* role;
        const char* detail;  // what a line of it is
    };
    static constexpr Other kOthers[] = {
        {".xxx", "regret calcs file written", "answers"},
        {".reg", "regret calcs file that Automatic Regret Calcs reads", "answers"},
        {".new", "new-data file", "lines"},
    };
    for (const Other& other : kOthers) {
        std::string name = base_ + other.extension;
        fs::path path = directory_ / name;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(path, error))) continue;
        std::string text, problem;
        if (!read_file(path, text, problem)) return fail(name, problem);
        if (text.find('\0') != std::string::npos)
            return fail(name, "it holds bytes that are not text");
        inputs.files.push_back(
            {name, other.role, std::to_string(line_count(text)) + " " + other.detail});
    }
    return true;
}

bool not_after(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// The PCX pictures of the directory that were saved while the output file
// was being written: not before it was created (where the file system
// keeps that time) and not after its last record.
bool ReportBuilder::pictures(ReportInputs& inputs, const FileTimes& output_times) {
    struct Found {
        fs::path path;
        FileTimes times;
    };
    std::vector<Found> found;
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (!ends_with_folded(name, ".pcx")) continue;
        FileTimes times;
        if (!times_of(entry->path(), times)) return fail(name, std::strerror(errno));
        timespec latest = output_times.modified;
        latest.tv_sec += 1;  // file systems that keep whole seconds
        timespec earliest = output_times.birth;
        earliest.tv_sec -= 1;
        if (!not_after(times.modified, latest)) continue;
        if (output_times.has_birth && !not_after(earliest, times.modified)) continue;
        found.push_back({entry->path(), times});
    }
    if (error) return fail(directory_.string(), error.message());
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.times.modified.tv_sec != b.times.modified.tv_sec)
            return a.times.modified.tv_sec < b.times.modified.tv_sec;
        if (a.times.modified.tv_nsec != b.times.modified.tv_nsec)
            return a.times.modified.tv_nsec < b.times.modified.tv_nsec;
        return a.path < b.path;
    });
    for (const Found& picture : found) {
        std::string name = picture.path.filename().string();
        std::string bytes, problem;
        if (!read_file(picture.path, bytes, problem)) return fail(name, problem);
        FourColourPicture decoded;
        if (!read_pcx_picture(bytes, decoded, problem)) return fail(name, problem);
        std::vector<std::uint8_t> png = four_colour_png(decoded.pixels, decoded.colours);
        if (png.empty()) return fail(name, "its PNG copy for the page could not be made");
        inputs.pictures.push_back(
            {name, plot_title(decoded), local_time(picture.times.modified), std::move(png)});
    }
    return true;
}

// Writes the page under a temporary name, then renames it into place.
bool write_page(const fs::path& path, const std::string& page, std::string& problem) {
    fs::path part = path;
    part += ".part";
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    if (!write_whole(fd, page.data(), page.size())) {
        problem = std::strerror(errno);
        ::close(fd);
        ::unlink(part.c_str());
        return false;
    }
    if (::close(fd) != 0 || ::rename(part.c_str(), path.c_str()) != 0) {
        problem = std::strerror(errno);
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

}  // namespace

int run_report(const fs::path& directory, const std::string& name, std::FILE* out, std::FILE* err) {
    fs::path given = name;
    fs::path where = directory / given.parent_path();
    std::string base = given.filename().string();
    if (ends_with_folded(base, ".out")) base.resize(base.size() - 4);
    if (base.empty()) {
        std::fprintf(err, "tolvanex: report: no session name in \"%s\"\n", name.c_str());
        return 1;
    }
    ReportInputs inputs;
    ReportBuilder builder(where, base, err);
    if (!builder.gather(inputs)) return 1;
    std::string page_name = base + ".html";
    std::string problem;
    if (!write_page(where / page_name, report_page(inputs), problem)) {
        std::fprintf(err, "tolvanex: cannot write %s: %s\n", page_name.c_str(), problem.c_str());
        return 1;
    }
    std::fprintf(out, "tolvanex: wrote %s: %zu %s of %s, %zu saved %s\n",
                 (where / page_name).lexically_normal().c_str(), inputs.output.sections.size(),
                 inputs.output.sections.size() == 1 ? "analysis record" : "analysis records",
                 inputs.output_name.c_str(), inputs.pictures.size(),
                 inputs.pictures.size() == 1 ? "plot" : "plots");
    return 0;
}

}  // namespace tvx
