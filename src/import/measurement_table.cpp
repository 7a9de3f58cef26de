/*
 * Turns the rows of a table into measurements: take() gets the rows in file order, then finish()
 * makes the checks that need them all. The first row that is not blank fixes the width and may be
 * the header; the first data row settles the columns. Named columns are read straight into
 * measurements_. When none was named, each column that starts with a number is read as a
 * candidate, and finish() picks one and moves its measurements over. The first error is kept and
 * stops both methods, so the results are complete only once finish() has returned true.
 */
#include "import/measurement_table.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The test for empty text is needed because all_of is true for an empty range; without it "" would
// pass as a number.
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

// Where commas split the cells they cannot also be decimal marks; with another separator, such as
// ";", a decimal comma is accepted.
MeasurementTable::MeasurementTable(TableChoice choice, char separator)
    : choice_(std::move(choice)), decimal_comma_(separator != ',') {}

// The first error wins, and the result is false so that callers can return it directly. failed()
// looks at the message, so an empty message would not count as an error.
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
    // A quoted "-7,11" in a comma table is a number written with a decimal
    // comma, not a name: it keeps the row from being taken for the header.
    return std::none_of(row.begin(), row.end(), [this](const CsvCell& cell) {
        return cell_number(cell.text, decimal_comma_).kind == CellKind::kNumber ||
               cell_number(cell.text, true).kind == CellKind::kNumber;
    });
}

bool MeasurementTable::take(const CsvRow& row) {
    if (failed()) return false;
    // Blank rows are skipped before the first row is noted, so an empty line at the top does not
    // fix the width.
    if (row.empty() || is_blank_row(row)) return true;
    if (!first_row_seen_) {
        // If this row is no header it falls through and is read as the first row of data.
        first_row_seen_ = true;
        width_ = row.size();
        if (is_header(row)) {
            has_header_ = true;
            for (const CsvCell& cell : row)
                header_.push_back(trimmed(cell.text));
            return true;
        }
    }
    // Checked before the capacity, so rows that are merely counted must still have the right
    // width.
    if (!check_width(row)) return false;
    if (choice_.take_first && found_ >= choice_.capacity) {
        ++found_;  // counted for the summary, not read
        return true;
    }
    // Both lists are empty only until the first data row: resolve_columns fills one or the other,
    // and which one decides how the later rows are read.
    if (columns_.empty() && candidates_.empty() && !resolve_columns(row)) return false;
    note_decimal_comma_pair(row);
    if (candidates_.empty()) return take_values(row);
    // found_ must go up after this call, which uses it as the number of rows before the present
    // one. take_values does its own counting.
    take_candidates(row);
    ++found_;
    return true;
}

// Every row as wide as the first: a cell more or less means the row was
// split where it should not be (a decimal comma, say), or a cell was lost.
bool MeasurementTable::check_width(const CsvRow& row) {
    const char* first = has_header_ ? "the header" : "the first line";
    // A comma found, not given, may have split decimal commas.
    const char* hint = !choice_.separator_given && !decimal_comma_
                           ? " (decimal commas? --sep ';' reads them)"
                           : "";
    if (row.size() < width_)
        return fail(row.back().line, 0,
                    string_printf("the line holds %zu cell%s where %s holds %zu: one is missing%s",
                                  row.size(), row.size() == 1 ? "" : "s", first, width_, hint));
    // Extra cells are accepted while they are blank, so "1,2,3,," passes in a table three cells
    // wide. A row may therefore be longer than width_.
    for (std::size_t k = width_; k < row.size(); ++k)
        if (!trimmed(row[k].text).empty())
            return fail(row[k].line, static_cast<int>(k) + 1,
                        string_printf("the line holds more cells than the %zu of %s%s", width_,
                                      first, hint));
    return true;
}

namespace {

bool whole_number(const std::string& text, bool signed_allowed) {
    std::string cell = trimmed(text);
    // Takes off one sign at most, so "-" alone leaves nothing and is refused.
    if (signed_allowed && !cell.empty() && (cell[0] == '-' || cell[0] == '+')) cell.erase(0, 1);
    return all_digits(cell);
}

}  // namespace

bool MeasurementTable::note_decimal_comma_pair(const CsvRow& row) {
    if (first_value_line_ == 0) first_value_line_ = row.front().line;
    // Once false this stays false: a single row such as "10,2.5" settles that the commas split
    // columns. The second half may have no sign, since "10,-25" cannot be one decimal number. The
    // size is tested before row[1] is read.
    decimal_comma_pairs_ = decimal_comma_pairs_ && row.size() == 2 &&
                           whole_number(row[0].text, true) && whole_number(row[1].text, false);
    return decimal_comma_pairs_;
}

bool MeasurementTable::resolve_columns(const CsvRow& first_data_row) {
    if (choice_.columns.empty()) {
        for (std::size_t k = 0; k < first_data_row.size(); ++k)
            if (cell_number(first_data_row[k].text, decimal_comma_).kind == CellKind::kNumber)
                candidates_.push_back(Candidate{static_cast<int>(k) + 1, {}, {}, true});
        // One column holds the values whatever its first cell: that cell is then the fault.
        if (candidates_.empty() && first_data_row.size() == 1)
            candidates_.push_back(Candidate{1, {}, {}, true});
        if (candidates_.empty())
            return fail(first_data_row.front().line, 0,
                        "the first line of data holds no number; choose a column");
        return true;
    }
    for (const std::string& wanted : choice_.columns) {
        int column = 0;
        if (!resolve(trimmed(wanted), column)) return false;
        columns_.push_back(column);
    }
    // A column given by number may lie past the header and then gets the name "". Column 9 of a
    // table three cells wide is refused later, by read_cell.
    for (int column : columns_)
        header_names_.push_back(
            has_header_ && column <= static_cast<int>(header_.size()) ? header_[column - 1] : "");
    return true;
}

// A column by its header name (exactly, else the one that matches without
// regard to case), else by its number.
bool MeasurementTable::resolve(const std::string& wanted, int& column) {
    // Names come before numbers: under a header "3,a,b", asking for "3" takes column 1. Of two
    // identical names the first is taken.
    if (has_header_) {
        auto exact = std::find(header_.begin(), header_.end(), wanted);
        if (exact != header_.end()) {
            column = static_cast<int>(exact - header_.begin()) + 1;
            return true;
        }
        auto same_letters = [&wanted](const std::string& name) {
            return strcasecmp(name.c_str(), wanted.c_str()) == 0;
        };
        // Exactly one match is required: with "Temp" and "TEMP" in the header, "temp" is ambiguous
        // and is not resolved by name.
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

// Reads the cell of column into value k of measurement, scaled; false with
// error set when it holds no number, or none that a float holds once scaled.
bool MeasurementTable::read_cell(const CsvRow& row, int column, Measurement& measurement,
                                 std::size_t k, InputError& error) const {
    // Errors go to the caller's variable and not to fail(), because take_candidates must be able
    // to give up one column without ending the import.
    if (column > static_cast<int>(row.size())) {
        error = InputError{row.back().line, column, "the line ends before this column"};
        return false;
    }
    const CsvCell& cell = row[column - 1];
    CellNumber number = cell_number(cell.text, decimal_comma_);
    if (number.kind == CellKind::kEmpty) {
        error = InputError{cell.line, column, "the cell is empty"};
        return false;
    }
    if (number.kind == CellKind::kNotNumber) {
        error = InputError{cell.line, column, quote_cell(cell.text) + " is not a finite number"};
        return false;
    }
    measurement.values[k] = number.value;
    measurement.exact[k] = number.exact;
    if (choice_.scale != 1.0) {
        // as the scaled value, typed, would be read
        double scaled = number.exact * choice_.scale;
        // Written as a negated comparison so that NaN is refused too. 1e30 times 1e10 gives 1e40,
        // beyond the float limit of about 3.4e38.
        if (!(std::fabs(scaled) <= std::numeric_limits<float>::max())) {
            error = InputError{cell.line, column,
                               string_printf("%s times %g leaves the range of single precision",
                                             quote_cell(cell.text).c_str(), choice_.scale)};
            return false;
        }
        measurement.values[k] = static_cast<float>(scaled);
        measurement.exact[k] = scaled;
    }
    return true;
}

// Unlike with candidates, one unreadable cell in a chosen column ends the import.
bool MeasurementTable::take_values(const CsvRow& row) {
    Measurement measurement;
    measurement.line = row.front().line;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        InputError error;
        if (!read_cell(row, columns_[k], measurement, k, error))
            return fail(error.line, error.column, error.message);
    }
    ++found_;
    // Rows past the capacity are still counted, so that finish() can name the full number when it
    // refuses them.
    if (found_ <= choice_.capacity) measurements_.push_back(measurement);
    return true;
}

// Each column that may hold the values reads the row, until it meets a cell
// that is no number; whether it still counts the rows is noted as it goes.
void MeasurementTable::take_candidates(const CsvRow& row) {
    for (Candidate& candidate : candidates_) {
        // A column that met a bad cell stays out and keeps its first error, which choose_candidate
        // reports if the choice falls on it.
        if (!candidate.error.message.empty()) continue;
        Measurement measurement;
        measurement.line = row.front().line;
        if (!read_cell(row, candidate.column, measurement, 0, candidate.error)) {
            candidate.counts_rows = false;
            continue;
        }
        // The counter test uses the cell before scaling; with a scale of 1000, rows 1, 2, 3 would
        // otherwise go up in steps of 1000.
        double raw = cell_number(row[candidate.column - 1].text, decimal_comma_).exact;
        // 1, 2, 3 keeps the flag; 1, 2, 4 clears it at the third row, because 4 is not 2 + 1, and
        // it is not set again.
        if (candidate.counts_rows)
            candidate.counts_rows =
                found_ == 0 ? (raw == 0.0 || raw == 1.0) : raw == candidate.previous_raw + 1.0;
        candidate.previous_raw = raw;
        if (found_ < choice_.capacity) candidate.measurements.push_back(measurement);
    }
}

// The first column that does not count the rows, else the counter itself.
bool MeasurementTable::choose_candidate() {
    auto counter = [this](const Candidate& c) {
        // Fewer than three rows read are too few to call a column a counter: 1, 2 may be
        // measurements. The smaller number is taken because found_ also includes rows past the
        // capacity.
        return c.counts_rows && c.error.message.empty() && std::min(found_, choice_.capacity) >= 3;
    };
    std::size_t chosen = 0;
    // Stops at the first column that is no counter, even one with an error. If column 1 counts and
    // column 2 breaks off at a word, the import fails at that word and does not try column 3.
    while (chosen < candidates_.size() && counter(candidates_[chosen]))
        ++chosen;
    if (chosen == candidates_.size()) {
        chosen = 0;
        reason_ =
            counter(candidates_[0]) ? ColumnReason::kOnlyCounter : ColumnReason::kFirstNumbers;
    } else {
        reason_ = chosen > 0 ? ColumnReason::kPastCounter : ColumnReason::kFirstNumbers;
    }
    // When several counters were passed over, the first of them is the one reported.
    if (reason_ != ColumnReason::kFirstNumbers) counter_column_ = candidates_[0].column;
    Candidate& taken = candidates_[chosen];
    columns_ = {taken.column};
    header_names_ = {has_header_ && taken.column <= static_cast<int>(header_.size())
                         ? header_[taken.column - 1]
                         : ""};
    if (!taken.error.message.empty())
        return fail(taken.error.line, taken.error.column, taken.error.message);
    // Empties the candidate's list, so finish() is to be called only once.
    measurements_ = std::move(taken.measurements);
    return true;
}

bool MeasurementTable::finish() {
    if (failed()) return false;
    // Naming a column leaves no candidates, which skips the question of 10,25 as well as the
    // choice.
    if (!candidates_.empty()) {
        // 10,25 on every line, the comma found and not given: one value or two?
        if (decimal_comma_pairs_ && !has_header_ && !decimal_comma_ && !choice_.separator_given &&
            found_ > 0)
            return fail(first_value_line_, 0,
                        "the lines hold two whole numbers split by a comma, which may be one "
                        "value with a decimal comma: --sep ';' reads them so, --column 1 takes "
                        "the first of two columns");
        if (!choose_candidate()) return false;
    }
    if (found_ == 0)
        return fail(0, 0,
                    has_header_ ? "the file holds a header line and no values"
                                : "the file holds no values");
    // A file holding exactly the capacity passes. With a capacity of 100, row 101 is refused here
    // unless take_first is set.
    if (found_ > choice_.capacity && !choice_.take_first)
        return fail(0, 0,
                    string_printf("the file holds %zu %s, more than the %zu that can be "
                                  "imported; --first takes the first %zu",
                                  found_, choice_.pairs ? "pairs of values" : "values",
                                  choice_.capacity, choice_.capacity));
    return true;
}

}  // namespace tvx
