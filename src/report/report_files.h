// Reading the session's files for the report: whole, within a size no
// session file comes near, with their times.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace tvx {

// The whole file, or false with the reason.
bool read_report_file(const std::filesystem::path& path, std::string& bytes, std::string& problem);

struct FileTimes {
    timespec modified{};
    bool has_birth = false;
    timespec birth{};
};

bool file_times(const std::filesystem::path& path, FileTimes& times);

// A time as the page shows it: "2024-05-01 14:03:12", local time.
std::string local_time(const timespec& when);

// Whether text ends with suffix (given in lower case), whatever the case of text.
bool ends_with_folded(const std::string& text, const std::string& suffix);

}  // namespace tvx
