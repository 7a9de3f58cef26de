// The report as one self-contained HTML page: its style sheet (for the
// screen and for printing on A4 or Letter) and its pictures inline, no
// script and no other file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/history_values.h"
#include "report/output_records.h"

namespace tvx {

struct ReportPicture {
    std::string file;   // the PCX file's name
    std::string title;  // the plot's title, empty when the picture shows none
    std::string saved;  // when it was saved
    std::vector<std::uint8_t> png;
};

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
    std::optional<HistoryValues> history;  // the history file, when it holds this history
    std::string history_note;              // why it has no histograms, when it has none
    std::vector<ReportFile> files;
    std::vector<ReportPicture> pictures;
};

std::string report_page(const ReportInputs& inputs);

// The standard base64 of the bytes, for data: URIs.
std::string base64(const std::vector<std::uint8_t>& bytes);

}  // namespace tvx
