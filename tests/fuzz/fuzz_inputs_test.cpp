// Every fuzz target on its seeds and on every input that once found a
// fault, in the ordinary build: what libFuzzer found stays found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace tvx::fuzz {
namespace {

// Ties a fuzz entry point to the directory name under which its input files are kept.
struct Target {
    const char* name;  // its directories under fuzz/corpus and fuzz/regressions
    FuzzTarget run;
};

// A target added here also needs at least one file in its corpus directory, or the test below
// fails.
const Target kTargets[] = {
    {"history_replay", history_replay}, {"regret_calcs_replay", regret_calcs_replay},
    {"answer_scans", answer_scans},     {"key_script_session", key_script_session},
    {"csv_import", csv_import},         {"new_data_replay", new_data_replay},
    {"session_output", session_output}, {"terminal_replies", terminal_replies},
};

std::vector<std::filesystem::path> inputs_in(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    // With an error code the iterator doesn't throw on a directory that can't be opened; the list
    // just stays empty, so a target may have no regressions directory.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(dir, missing))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string bytes_of(const std::filesystem::path& file) {
    // Binary mode and the iterators keep each byte, including zeros and line ends.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FuzzInputs, EveryTargetTakesItsSeedsAndRegressions) {
    const std::filesystem::path fuzz_dir = std::filesystem::path(TOLVANEX_SOURCE_DIR) / "fuzz";
    for (const Target& target : kTargets) {
        std::vector<std::filesystem::path> seeds = inputs_in(fuzz_dir / "corpus" / target.name);
        // Checked before the regressions are appended, which would otherwise hide an empty corpus.
        EXPECT_FALSE(seeds.empty()) << target.name << " has no seeds";
        std::vector<std::filesystem::path> found =
            inputs_in(fuzz_dir / "regressions" / target.name);
        seeds.insert(seeds.end(), found.begin(), found.end());
        for (const auto& file : seeds) {
            SCOPED_TRACE(file.string());
            std::string input = bytes_of(file);
            // The size is passed along because inputs may contain zero bytes; an empty file
            // arrives as size 0.
            EXPECT_EQ(target.run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()),
                      0);
        }
    }
}

}  // namespace
}  // namespace tvx::fuzz
