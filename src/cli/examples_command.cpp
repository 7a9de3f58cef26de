/*
 * Fills a directory with sample data files and prints a line on what became of each. The candidate
 * directories derived from the program's path are tried in order, and the first that yields a
 * matching file is the only one used. Each file is read whole into memory, written under its own
 * name, and that same text is then parsed to describe it. A failed file sets the exit status but
 * does not stop the rest, while a file already present counts as success.
 */
#include "cli/examples_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "console/answers/answer_scan.h"
#include "pc/write_whole.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

// The files handed out: the session's own kinds, not the README.
bool is_example(const fs::path& path) {
    std::string extension = path.extension().string();
    return extension == ".hst" || extension == ".reg" || extension == ".new";
}

// A final newline adds no empty line: "a\nb\n" gives two lines, which the counts in description
// rely on.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string counted(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// What a copied file is for, from its own lines.
std::string description(const fs::path& path, const std::string& text) {
    std::vector<std::string> lines = lines_of(text);
    std::string extension = path.extension().string();
    std::string stem = path.stem().string();
    if (extension == ".reg") return "regret calcs: R then A replays them after " + stem + ".hst";
    // A last line starting with q or Q (the 0x20 bit folds the case) ends the data and is not
    // itself a value, so it is taken off the counts.
    std::size_t quit =
        lines.empty() || lines.back().empty() || (lines.back()[0] | 0x20) != 'q' ? 0 : 1;
    if (extension == ".new")
        return "new data: " + counted(lines.size() - quit, "value") +
               " for M (monitoring), batch input";
    int values_per_obs = 1;
    if (lines.empty() || !scan_int(lines[0].c_str(), values_per_obs)) return "history";
    std::size_t names = values_per_obs == 2 ? 2 : 1;
    // Guards both the lines[1] and lines[2] reads and the unsigned subtraction below, which would
    // wrap round on a short file.
    if (lines.size() < 1 + names + quit) return "history";
    std::string words = first_word(lines[1].c_str(), 9);
    if (names == 2) words += " and " + first_word(lines[2].c_str(), 9);
    // With first line "1", one name line, five numbers and a closing "q", 8 - 1 - 1 - 1 gives "5
    // values".
    return "history: " + counted(lines.size() - 1 - names - quit, names == 2 ? "pair" : "value") +
           " of " + words + "; B and the picker replay it";
}

// Copies one file, never over an existing one. 1 copied, 0 kept, -1 failed.
int copy_new_file(const fs::path& from, const fs::path& to, std::string& text,
                  std::string& problem) {
    // The source is read before the target is created, so an unreadable source leaves no empty
    // file behind.
    std::ifstream in(from, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        problem = "cannot read " + from.string();
        return -1;
    }
    text = bytes.str();
    // O_EXCL makes the existence check and the creation one step, so a file that appears in
    // between is still kept.
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return 0;
        problem = std::strerror(errno);
        return -1;
    }
    bool written = write_whole(fd, text.data(), text.size());
    bool closed = ::close(fd) == 0;
    // The close result counts too, since a write error may surface only there. A partial copy is
    // removed, or the next run would report it as kept.
    if (!written || !closed) {
        problem = std::strerror(errno != 0 ? errno : EIO);
        ::unlink(to.c_str());
        return -1;
    }
    return 1;
}

}  // namespace

// For /usr/bin/tolvanex this gives /usr/share/tolvanex/examples, then /usr/bin/examples.
std::vector<fs::path> example_directories(const fs::path& program) {
    fs::path bin = program.parent_path();
    return {bin.parent_path() / "share" / "tolvanex" / "examples", bin / "examples"};
}

fs::path running_program() {
    std::error_code error;
    // Linux's link to the running executable; an empty path is returned when it cannot be read.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

int run_examples(const std::vector<fs::path>& sources, const fs::path& target, std::FILE* out,
                 std::FILE* err) {
    std::error_code error;
    if (!fs::is_directory(target, error)) {
        std::fprintf(err, "tolvanex: examples: %s is not a directory\n", target.c_str());
        return 1;
    }
    for (const fs::path& source : sources) {
        std::vector<fs::path> files;
        for (fs::directory_iterator entry(source, error), end; !error && entry != end;
             entry.increment(error))
            if (entry->is_regular_file() && is_example(entry->path()))
                files.push_back(entry->path());
        // A source that is missing or unreadable ends up here as well, with no files, and the next
        // one is tried.
        if (files.empty()) continue;
        // Directory iteration has no set order; sorting keeps the listing the same from run to
        // run.
        std::sort(files.begin(), files.end());
        std::fprintf(out, "Examples from %s into %s:\n", source.c_str(), target.c_str());
        int status = 0;
        for (const fs::path& file : files) {
            std::string name = file.filename().string(), text, problem;
            int copied = copy_new_file(file, target / name, text, problem);
            if (copied < 0) {
                std::fprintf(err, "tolvanex: examples: cannot copy %s: %s\n", name.c_str(),
                             problem.c_str());
                status = 1;
            } else if (copied == 0) {
                std::fprintf(out, "  kept    %-13s a file of that name is there already\n",
                             name.c_str());
            } else {
                std::fprintf(out, "  copied  %-13s %s\n", name.c_str(),
                             description(file, text).c_str());
            }
        }
        std::fprintf(out, "Start tolvanex there, press B and pick a history file; %s tells more.\n",
                     (source / "README.md").c_str());
        return status;
    }
    std::fprintf(err, "tolvanex: examples: no example files found (looked in");
    for (const fs::path& source : sources)
        std::fprintf(err, " %s", source.c_str());
    std::fprintf(err, ")\n");
    return 1;
}

}  // namespace tvx
