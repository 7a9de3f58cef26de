// From the bytes of a table to the history file a keyboard session would
// have written for its values: the table read and its columns chosen, the
// names taken from the command line or the header, the answers settled as
// the session settles them. Nothing here touches a file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "import/history_import.h"
#include "import/input_error.h"
#include "import/measurement_table.h"

namespace tvx {

struct TableImportOptions {
    TableChoice table;               // its capacity is filled in here
    char separator = 0;              // 0: found from the first line
    std::vector<std::string> names;  // as given, one per variable; empty: the header's
    HistoryAnswers answers;          // values_per_obs and the names are filled in here
    double scale = 1.0;              // every value is multiplied by it as it is read
};

// Values that the history changes: by its two decimals, or because single
// precision cannot hold them (as a keyboard session stores them too).
struct LostDecimals {
    std::size_t values = 0;
    std::size_t changed = 0;
    double largest = 0.0;
    std::size_t beyond_precision = 0;
    double largest_beyond = 0.0;
};

struct TableImport {
    bool failed = false;
    InputError error;
    HistoryAnswers answers;  // as the history records them
    HistoryText history;
    std::vector<int> columns;  // 1-based
    std::size_t values_used = 0;
    std::size_t values_found = 0;
    char separator = 0;
    // How a column was chosen when none was named, and the column passed
    // over (or taken) because it counts the rows.
    ColumnReason column_reason = ColumnReason::kGiven;
    int counter_column = 0;
    MeasurementTable::SparseColumn sparse_column;  // passed over for its text
    LostDecimals decimals;
    double scale = 1.0;
};

// read fills a buffer and returns how many bytes it put there: 0 at the end,
// -1 (with message set) when the input cannot be read.
using ByteSource = std::function<long(char* buffer, std::size_t size, std::string& message)>;

TableImport import_table(const ByteSource& read, TableImportOptions options);

// A variable name for the history from a header cell or a given name: the
// characters a keyboard can type, cut as the session cuts an answer.
std::string imported_variable_name(const std::string& text, const std::string& fallback);

}  // namespace tvx
