// The report reads every file first and writes the page only once all of
// them could be read: a file it cannot read stops it before anything is
// written, and the page goes out under a scratch name that is renamed into
// place, so that an old report is never left half replaced.
#include "report/session_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pc/scratch_file.h"
#include "pc/write_whole.h"
#include "report/report_files.h"
#include "report/report_page.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

// Newlines are counted, plus one for a last line that lacks its newline: "a\nb" and "a\nb\n" both
// give 2, and an empty text gives 0.
std::size_t line_count(const std::string& text) {
    std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return !text.empty() && text.back() != '\n' ? lines + 1 : lines;
}

// Fills a ReportInputs from the files beside the output file. The first file that stops the report
// is named on err_ by fail(), and the false it returns is passed straight up through gather(), so
// one message is printed for a failed gathering.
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

    fs::path directory_;
    std::string base_;
    std::FILE* err_;
};

// The output file comes first because the later steps need it: history() compares its values with
// inputs.output, and the picture search takes both the raw text and the parsed records. The order
// of the steps is also the order of inputs.files: output, history, other files, plots.
bool ReportBuilder::gather(ReportInputs& inputs) {
    inputs.base = base_;
    inputs.output_name = base_ + ".out";
    fs::path output_path = directory_ / inputs.output_name;
    std::string text, problem;
    if (!read_report_file(output_path, text, problem)) return fail(inputs.output_name, problem);
    if (!read_session_output(text, inputs.output, problem))
        return fail(inputs.output_name, "not a whole TolVanex output file (" + problem + ")");
    FileTimes times;
    // errno becomes text here, before fail() prints, since printing could change it.
    if (!file_times(output_path, times)) return fail(inputs.output_name, std::strerror(errno));
    inputs.written = local_time(times.modified);
    inputs.files.push_back(
        {inputs.output_name, "output file", std::to_string(line_count(text)) + " lines"});
    if (!history(inputs) || !other_files(inputs)) return false;
    PictureSearch search;
    if (!find_saved_pictures(directory_, inputs.output_name, text, inputs.output, search))
        return fail(search.failed_file, search.problem);
    inputs.pictures = std::move(search.pictures);
    // The loop runs over inputs.pictures because the search's own list has just been moved away.
    for (const SavedPicture& picture : inputs.pictures)
        inputs.files.push_back({picture.file, "saved plot", picture.title});
    return true;
}

// The history file of the same name, when it holds the history the output
// file describes: its values give the histograms.
bool ReportBuilder::history(ReportInputs& inputs) {
    std::string name = base_ + ".hst";
    fs::path path = directory_ / name;
    std::error_code error;
    // symlink_status looks at the name itself, so a link that leads nowhere still counts as
    // present and goes on to be read, instead of passing for a session without history.
    if (!fs::exists(fs::symlink_status(path, error))) {
        inputs.history_note = "No history file " + name + ", so no histograms.";
        return true;
    }
    std::string text, problem;
    if (!read_report_file(path, text, problem)) return fail(name, problem);
    HistoryValues values;
    if (!read_history_values(text, values, problem))
        return fail(name, "not a history file (" + problem + ")");
    StoredValues stored;
    std::string mismatch = history_mismatch(values, inputs.output, stored);
    std::string holds = std::to_string(values.first.size()) +
                        (values.values_per_obs == 2 ? " pairs of values" : " values");
    // A mismatch is not a failure: the page is still made, with the reason in history_note and
    // without stored values. Only an empty mismatch lets `stored` into the inputs.
    if (!mismatch.empty()) {
        inputs.history_note = "No histograms: " + name + " is not the history that " +
                              inputs.output_name + " describes (" + mismatch + ").";
        holds += ", not this session's history";
    } else {
        inputs.history = std::move(stored);
        const std::vector<float>& entered = values.two_columns ? values.second : values.first;
        // front() and back() need at least one value; for an empty column first_value and
        // last_value are left as they were. A value of 12.5 becomes "12.50".
        if (!entered.empty()) {
            char first[32], last[32];
            std::snprintf(first, sizeof first, "%.2f", entered.front());
            std::snprintf(last, sizeof last, "%.2f", entered.back());
            inputs.first_value = first;
            inputs.last_value = last;
        }
    }
    // The file is listed even when its values were not used; `holds` then says that it belongs to
    // another history.
    inputs.files.push_back({name, "history file", holds});
    return true;
}

// Each of these files is optional: an absent one is skipped, but one that is there and cannot be
// read stops the report.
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
        if (!read_report_file(path, text, problem)) return fail(name, problem);
        // Nothing else in this function looks at the contents, which are only counted by line, so
        // a zero byte is what shows here that the file is not text.
        if (text.find('\0') != std::string::npos)
            return fail(name, "it holds bytes that are not text");
        inputs.files.push_back(
            {name, other.role, std::to_string(line_count(text)) + " " + other.detail});
    }
    return true;
}

// Writes the page under a scratch name (made afresh, never a file or a link
// already there), then renames it into place.
bool write_page(const fs::path& path, const std::string& page, std::string& problem) {
    ScratchFile scratch;
    if (!scratch.create(path, problem)) return false;
    // a page is read like the session's other files
    mode_t mask = ::umask(0);
    ::umask(mask);
    // The umask can only be read by setting it, hence the two calls above. With a mask of 022 the
    // page gets mode 0644. The mode is set and the bytes are written before commit, so the page
    // has both when it appears under its own name.
    if (::fchmod(scratch.fd(), 0666 & ~mask) == 0 &&
        write_whole(scratch.fd(), page.data(), page.size()) && scratch.commit(path, true))
        return true;
    // The reason is saved before discard(), whose own calls could overwrite errno.
    problem = std::strerror(errno);
    scratch.discard();
    return false;
}

}  // namespace

// NAME may carry a directory: "runs/day1.out" looks in directory/runs for the base "day1". An
// absolute NAME replaces `directory`, as joining paths does.
int run_report(const fs::path& directory, const std::string& name, std::FILE* out, std::FILE* err) {
    fs::path given = name;
    fs::path where = directory / given.parent_path();
    std::string base = given.filename().string();
    if (ends_with_folded(base, ".out")) base.resize(base.size() - 4);
    // Reached by a name such as "runs/", which has no last part, or by ".out" alone, which is
    // empty once its four characters are cut.
    if (base.empty()) {
        std::fprintf(err, "tolvanex: report: no session name in \"%s\"\n", name.c_str());
        return 1;
    }
    ReportInputs inputs;
    ReportBuilder builder(where, base, err);
    // gather() has already printed its message, so only the exit code is left to give.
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
