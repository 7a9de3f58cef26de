// The report as one self-contained HTML page: its style sheet for the
// screen and for printing on A4 or Letter, its plots as SVG and the saved
// pictures inline, no script and no other file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/history_values.h"
#include "report/saved_pictures.h"
#include "report/session_output.h"

namespace tvx {

// A file of the session that the report names.
struct ReportFile {
    std::string name;
    std::string role;
    std::string detail;
};

struct ReportInputs {
    std::string base;         // the session's base name
    std::string output_name;  // the output file's name
    std::string written;      // when the output file was last written
    SessionOutput output;
    std::optional<StoredValues> history;  // the history's values, when it is this session's
    std::string history_note;             // why there are no histograms, when there are none
    std::string first_value, last_value;  // the history's first and last values as entered
    std::vector<ReportFile> files;
    std::vector<SavedPicture> pictures;
};

std::string report_page(const ReportInputs& inputs);

// The standard base64 of the bytes, for data: URIs.
std::string base64(const std::vector<std::uint8_t>& bytes);

}  // namespace tvx
