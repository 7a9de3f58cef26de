// The records of a session's output file, read back for the report. Every
// number is kept as the text the file holds (blanks around it trimmed), so
// that the report shows it exactly as the session wrote it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct ReportField {
    std::string label;
    std::string value;
};

struct ReportTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// One block of records in the order the session wrote them.
struct ReportSection {
    enum class Kind {
        kRegretFunction,  // the regret type record: name in `name`, parameters in `fields`
        kIndexFit,        // one row of `iterations` per rescaling, then the grid listing
        kCompositeFit,    // K, M, CEE and the test in `fields`, then the grid listing
        kGammaFit,        // m in `fields`, iterations, final values in `closing`, the order listing
        kCapability,      // the per-observation listing
        kLimits,          // the confidence limits listing
        kMonitoring,      // the new data's frequencies and listing
    };
    Kind kind = Kind::kRegretFunction;
    std::string name;
    std::vector<ReportField> fields;
    ReportTable iterations;
    std::vector<ReportField> closing;
    std::vector<ReportTable> tables;
};

// The Sample Statistics block of one variable.
struct VariableSummary {
    std::string name;
    std::vector<ReportField> fields;
};

struct SessionOutput {
    std::vector<ReportField> description;  // values per observation, moving statistics, names
    std::string values_per_obs;
    std::string moving_option;  // empty when the file has no such record
    std::vector<std::string> names;
    std::string observation_count;  // empty when data entry did not end
    std::vector<VariableSummary> summaries;
    std::vector<ReportSection> sections;
};

// Reads the text of an output file. False, with the 1-based line and what
// is wrong with it in `problem`, when a line is not one the session writes
// where it stands; a file that stops after any whole record is read.
bool read_session_output(std::string_view text, SessionOutput& output, std::string& problem);

}  // namespace tvx
