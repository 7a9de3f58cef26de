#include "import/measurement_table.h"

#include <strings.h>

#include <algorithm>

#include "console/answers/answer_scan.h"
#include "import/cell_number.h"
#include "pc/standard_output.h"

namespace tvx {
namespace {

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool is_blank_row(const CsvRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const CsvCell& cell) { return trimmed(cell.text).empty(); });
}

bool all_digits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The header's names for a message, the first dozen of a wide table.
std::string listed(const std::vector<std::string>& names) {
    constexpr std::size_t kListed = 12;
    std::string list;
    for (std::size_t k = 0; k < names.size() && k < kListed; ++k)
        list += (k ? ", " : "") + quote_cell(names[k]);
    if (names.size() > kListed) list += string_printf(" and %zu more", names.size() - kListed);
    return list;
}

}  // namespace

MeasurementTable::MeasurementTable(TableChoice choice, char separator)
    : choice_(std::move(choice)), decimal_comma_(separator != ',') {}

bool MeasurementTable::fail(long line, int column, std::string message) {
    if (!failed()) error_ = InputError{line, column, std::move(message)};
    return false;
}

bool MeasurementTable::is_header(const CsvRow& row) const {
    switch (choice_.header) {
        case HeaderRule::kPresent:
            return true;
        case HeaderRule::kAbsent:
            return false;
        case HeaderRule::kDetect:
            break;
    }
    return std::none_of(row.begin(), row.end(), [this](const CsvCell& cell) {
        return cell_number(cell.text, decimal_comma_).kind == CellKind::kNumber;
    });
}

bool MeasurementTable::take(const CsvRow& row) {
    if (failed()) return false;
    if (row.empty() || is_blank_row(row)) return true;
    if (!first_row_seen_) {
        first_row_seen_ = true;
        if (is_header(row)) {
            has_header_ = true;
            for (const CsvCell& cell : row)
                header_.push_back(trimmed(cell.text));
            return true;
        }
    }
    if (choice_.take_first && found_ >= choice_.capacity) {
        ++found_;  // counted for the summary, not read
        return true;
    }
    if (columns_.empty() && !resolve_columns(row)) return false;
    return take_values(row);
}

bool MeasurementTable::resolve_columns(const CsvRow& first_data_row) {
    if (choice_.columns.empty()) {
        for (std::size_t k = 0; k < first_data_row.size(); ++k) {
            if (cell_number(first_data_row[k].text, decimal_comma_).kind == CellKind::kNumber) {
                columns_.push_back(static_cast<int>(k) + 1);
                break;
            }
        }
        // One column holds the values whatever its first cell: that cell is then the fault.
        if (columns_.empty() && first_data_row.size() == 1) columns_.push_back(1);
        if (columns_.empty())
            return fail(first_data_row.front().line, 0,
                        "the first line of data holds no number; choose a column");
    } else {
        for (const std::string& wanted : choice_.columns) {
            int column = 0;
            if (!resolve(trimmed(wanted), column)) return false;
            columns_.push_back(column);
        }
    }
    for (int column : columns_)
        header_names_.push_back(
            has_header_ && column <= static_cast<int>(header_.size()) ? header_[column - 1] : "");
    return true;
}

// A column by its header name (exactly, else the one that matches without
// regard to case), else by its number.
bool MeasurementTable::resolve(const std::string& wanted, int& column) {
    if (has_header_) {
        auto exact = std::find(header_.begin(), header_.end(), wanted);
        if (exact != header_.end()) {
            column = static_cast<int>(exact - header_.begin()) + 1;
            return true;
        }
        auto same_letters = [&wanted](const std::string& name) {
            return strcasecmp(name.c_str(), wanted.c_str()) == 0;
        };
        if (std::count_if(header_.begin(), header_.end(), same_letters) == 1) {
            column = static_cast<int>(std::find_if(header_.begin(), header_.end(), same_letters) -
                                      header_.begin()) +
                     1;
            return true;
        }
    }
    if (all_digits(wanted) && scan_int(wanted.c_str(), column) && column >= 1) return true;
    if (has_header_)
        return fail(
            0, 0,
            "no column is named " + quote_cell(wanted) + "; the header holds " + listed(header_));
    return fail(0, 0,
                "the file has no header line to find the column " + quote_cell(wanted) +
                    " in; give the column's number");
}

bool MeasurementTable::take_values(const CsvRow& row) {
    Measurement measurement;
    measurement.line = row.front().line;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        int column = columns_[k];
        if (column > static_cast<int>(row.size()))
            return fail(row.back().line, column, "the line ends before this column");
        const CsvCell& cell = row[column - 1];
        CellNumber number = cell_number(cell.text, decimal_comma_);
        if (number.kind == CellKind::kEmpty) return fail(cell.line, column, "the cell is empty");
        if (number.kind == CellKind::kNotNumber)
            return fail(cell.line, column, quote_cell(cell.text) + " is not a finite number");
        measurement.values[k] = number.value;
    }
    ++found_;
    if (found_ <= choice_.capacity) measurements_.push_back(measurement);
    return true;
}

bool MeasurementTable::finish() {
    if (failed()) return false;
    if (found_ == 0)
        return fail(0, 0,
                    has_header_ ? "the file holds a header line and no values"
                                : "the file holds no values");
    if (found_ > choice_.capacity && !choice_.take_first)
        return fail(0, 0,
                    string_printf("the file holds %zu %s, more than the %zu that can be "
                                  "imported; --first takes the first %zu",
                                  found_, choice_.pairs ? "pairs of values" : "values",
                                  choice_.capacity, choice_.capacity));
    return true;
}

}  // namespace tvx
