/*
 * Turns the rows of a table into measurements, one row at a time, and keeps the first error that
 * refuses the table. take settles header and width on the first row that is not blank, and the
 * columns on the first row of values; finish must follow the last row, as it makes the checks that
 * need the whole table. Named columns are read straight into measurements_. Without a name, the
 * columns up to a limit are read side by side as candidates, and finish picks one. Once an error
 * is set, take and finish return false.
 */
#include "import/measurement_table.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "console/answers/answer_scan.h"
#include "pc/standard_output.h"

namespace tvx {
namespace {

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks only must leave here: with no first position, substr below would throw.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool is_blank_row(const CsvRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const CsvCell& cell) { return trimmed(cell.text).empty(); });
}

// False for empty text, so a missing cell never passes as a whole number.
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
    // A header of 15 names lists 12 and ends with " and 3 more".
    if (names.size() > kListed) list += string_printf(" and %zu more", names.size() - kListed);
    return list;
}

// Columns past this are taken only when named: a table of measurements
// is not that wide, and each column looked at keeps its values.
constexpr std::size_t kMostColumnsLookedAt = 256;

}  // namespace

void ColumnMarks::note(const CellNumber& number, const CsvCell& cell) {
    auto first = [&cell](long& line) {
        if (line == 0) line = cell.line;
    };
    switch (number.mark) {
        case DecimalMark::kComma:
            first(comma_line);
            break;
        case DecimalMark::kPoint:
            first(point_line);
            break;
        case DecimalMark::kPointOrGrouped:
            // The text must be kept before first() sets the line, since the line being 0 is what
            // tells that this is the first such cell.
            if (point_or_grouped_line == 0) point_or_grouped = cell.text;
            first(point_or_grouped_line);
            break;
        case DecimalMark::kCommaOrGrouped:
            if (comma_or_grouped_line == 0) comma_or_grouped = cell.text;
            first(comma_or_grouped_line);
            break;
        case DecimalMark::kNone:
            break;
    }
}

// An ambiguous cell is refused only when the column also holds a clear cell with the other mark.
// "1.234" beside "2,5" fails, as it could be 1234; "1.234" beside "5.67" passes as a decimal. The
// check needs all rows, because the clear cell may come after the ambiguous one.
bool ColumnMarks::settled(int column, InputError& error) const {
    if (point_or_grouped_line != 0 && comma_line != 0) {
        error = InputError{point_or_grouped_line, column,
                           string_printf("%s may be a decimal or a number of thousands: the "
                                         "column writes decimal commas (line %ld), with which "
                                         "a point groups thousands; write it without the point, "
                                         "or with a comma",
                                         quote_cell(point_or_grouped).c_str(), comma_line)};
        return false;
    }
    if (comma_or_grouped_line != 0 && point_line != 0) {
        error = InputError{comma_or_grouped_line, column,
                           string_printf("%s may be a decimal or a number of thousands: the "
                                         "column writes decimal points (line %ld), with which "
                                         "a comma groups thousands; write it without the comma, "
                                         "or with a point",
                                         quote_cell(comma_or_grouped).c_str(), point_line)};
        return false;
    }
    return true;
}

// A comma can be a decimal mark only where it does not separate cells, so any other separator,
// such as ";", lets cells be read with decimal commas.
MeasurementTable::MeasurementTable(TableChoice choice, char separator)
    : choice_(std::move(choice)), decimal_comma_(separator != ',') {}

// Keeps the first error and ignores later ones. Always returns false so that callers can return
// its result directly. The message must not be empty, because failed() tells an error by its
// message.
bool MeasurementTable::fail(long line, int column, std::string message) {
    if (!failed()) error_ = InputError{line, column, std::move(message)};
    return false;
}

// Only consulted for the first row that is not blank. When detecting, a single cell that reads as
// a number makes the row data.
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
        return number_of(cell).kind == CellKind::kNumber;
    });
}

CellNumber MeasurementTable::number_of(const CsvCell& cell) const {
    return cell_number(cell.text, decimal_comma_);
}

// The order of the steps matters: blank rows are skipped before they could set the width or be
// taken for the header, and the width is checked even for rows past the capacity, which are
// otherwise only counted.
bool MeasurementTable::take(const CsvRow& row) {
    if (failed()) return false;
    if (row.empty() || is_blank_row(row)) return true;
    if (!first_row_seen_) {
        first_row_seen_ = true;
        // Set from the first row whether it is a header or values; all later rows are measured
        // against it.
        width_ = row.size();
        if (is_header(row)) {
            has_header_ = true;
            for (const CsvCell& cell : row)
                header_.push_back(trimmed(cell.text));
            return true;
        }
    }
    if (!check_width(row)) return false;
    if (choice_.take_first && found_ >= choice_.capacity) {
        ++found_;  // counted for the summary, not read
        return true;
    }
    // Columns are resolved at the first row of values, when it is known whether there is a header
    // to search for names. One of the two lists is then filled, so this happens once.
    if (columns_.empty() && candidates_.empty() && !resolve_columns(row)) return false;
    note_decimal_comma_pair(row);
    if (candidates_.empty()) return take_values(row);
    take_candidates(row);
    // Raised only after the candidates have read the row, as they use found_ as the number of rows
    // before this one.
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
    // Extra cells are accepted while they are blank, so separators at the end of a line do no
    // harm: with a width of 3, "1,2,3,," passes and "1,2,3,4" fails at column 4.
    for (std::size_t k = width_; k < row.size(); ++k)
        if (!trimmed(row[k].text).empty())
            return fail(row[k].line, static_cast<int>(k) + 1,
                        string_printf("the line holds more cells than the %zu of %s%s", width_,
                                      first, hint));
    return true;
}

namespace {

// A whole number, or with grouped_allowed one whose thousands a point
// groups (1.234): what may stand before a decimal comma.
bool whole_number(const std::string& text, bool signed_allowed, bool grouped_allowed = false) {
    std::string cell = trimmed(text);
    if (signed_allowed && !cell.empty() && (cell[0] == '-' || cell[0] == '+')) cell.erase(0, 1);
    if (all_digits(cell)) return true;
    if (!grouped_allowed) return false;
    // One to three digits must stand before the first point, and each point must be followed by
    // exactly three: "1.234.567" passes with points at 1 and 5, while "1.23" and "1234.567" fail.
    // The length is tested before substr, so the group taken is always complete.
    std::size_t point = cell.find('.');
    if (point == std::string::npos || point == 0 || point > 3) return false;
    for (std::size_t at = point; at < cell.size(); at += 4)
        if (cell[at] != '.' || at + 4 > cell.size() || !all_digits(cell.substr(at + 1, 3)))
            return false;
    return all_digits(cell.substr(0, point));
}

}  // namespace

bool MeasurementTable::note_decimal_comma_pair(const CsvRow& row) {
    // The first row of values is kept for the refusal in finish, its cells joined again by the
    // comma that split them.
    if (first_value_line_ == 0) {
        first_value_line_ = row.front().line;
        for (std::size_t k = 0; k < row.size(); ++k)
            first_pair_.append(k ? "," : "").append(trimmed(row[k].text));
    }
    // Once false this stays false: a single row that does not fit shows that the comma separates
    // columns. The part after the comma may have neither sign nor grouping, so "-1.234,56" fits
    // and "10,-25" does not.
    decimal_comma_pairs_ = decimal_comma_pairs_ && row.size() == 2 &&
                           whole_number(row[0].text, true, true) &&
                           whole_number(row[1].text, false);
    return decimal_comma_pairs_;
}

bool MeasurementTable::resolve_columns(const CsvRow& first_data_row) {
    if (choice_.columns.empty()) {
        // Every column may hold the values: which does is known at the end.
        std::size_t looked_at = std::min(first_data_row.size(), kMostColumnsLookedAt);
        // Columns are counted from 1 while cells are indexed from 0. A table of 300 columns gets
        // candidates 1 to 256.
        for (std::size_t k = 0; k < looked_at; ++k) {
            candidates_.emplace_back();
            candidates_.back().column = static_cast<int>(k) + 1;
        }
        return true;
    }
    for (const std::string& wanted : choice_.columns) {
        int column = 0;
        if (!resolve(trimmed(wanted), column)) return false;
        columns_.push_back(column);
    }
    // One set of marks for each named column, in the same order as columns_; finish relies on the
    // shared index.
    marks_.resize(columns_.size());
    for (int column : columns_)
        header_names_.push_back(
            has_header_ && column <= static_cast<int>(header_.size()) ? header_[column - 1] : "");
    return true;
}

// A column by its header name (exactly, else the one that matches without
// regard to case), else by its number.
bool MeasurementTable::resolve(const std::string& wanted, int& column) {
    // Names go before numbers: a header cell "3" wins over the third column. Of equal names the
    // first is taken, but a match that ignores case counts only when it is the only one, so "d" is
    // not guessed between "D" and a second "D".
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
    // The number is not compared with the width here; a column past the end of a row is reported
    // by read_cell.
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
                                 std::size_t k, InputError& error, CellKind& kind,
                                 ColumnMarks& marks) const {
    // Checked before the cell is indexed, since a column given by number may lie beyond the row.
    if (column > static_cast<int>(row.size())) {
        error = InputError{row.back().line, column, "the line ends before this column"};
        kind = CellKind::kEmpty;
        return false;
    }
    const CsvCell& cell = row[column - 1];
    CellNumber number = number_of(cell);
    kind = number.kind;
    switch (number.kind) {
        case CellKind::kEmpty:
            error = InputError{cell.line, column, "the cell is empty"};
            return false;
        case CellKind::kMissing:
            error = InputError{cell.line, column,
                               quote_cell(cell.text) + " marks a missing value, and the " +
                                   "history has no place for one"};
            return false;
        case CellKind::kBeyondRange:
            error =
                InputError{cell.line, column,
                           string_printf("%s is beyond the range of single precision, "
                                         "which ends at %g",
                                         quote_cell(cell.text).c_str(),
                                         static_cast<double>(std::numeric_limits<float>::max()))};
            return false;
        case CellKind::kNotNumber:
            error =
                InputError{cell.line, column, quote_cell(cell.text) + " is not a finite number"};
            return false;
        case CellKind::kNumber:
            break;
    }
    // Only cells that read as numbers leave a mark, so text with a comma or point in it cannot
    // make the column ambiguous.
    marks.note(number, cell);
    measurement.values[k] = number.value;
    measurement.exact[k] = number.exact;
    if (choice_.scale != 1.0) {
        // as the scaled value, typed, would be read
        double scaled = number.exact * choice_.scale;
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // refused along with values that are too large.
        if (!(std::fabs(scaled) <= std::numeric_limits<float>::max())) {
            error = InputError{cell.line, column,
                               string_printf("%s times %g leaves the range of single precision",
                                             quote_cell(cell.text).c_str(), choice_.scale)};
            return false;
        }
        // Scaled in double from the exact value and rounded to float once; scaling the float would
        // add its own rounding error to the result.
        measurement.values[k] = static_cast<float>(scaled);
        measurement.exact[k] = scaled;
    }
    return true;
}

bool MeasurementTable::take_values(const CsvRow& row) {
    Measurement measurement;
    measurement.line = row.front().line;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        InputError error;
        CellKind kind = CellKind::kEmpty;
        // With named columns the first bad cell ends the import, and the row is not counted.
        if (!read_cell(row, columns_[k], measurement, k, error, kind, marks_[k]))
            return fail(error.line, error.column, error.message);
    }
    ++found_;
    // Values past the capacity are read and counted but not stored, so that finish can name the
    // full number.
    if (found_ <= choice_.capacity) measurements_.push_back(measurement);
    return true;
}

// Each column that may hold the values reads the row: its numbers and its
// other cells are counted, its first cell that is no number kept, and
// whether it still counts the rows noted as it goes.
void MeasurementTable::take_candidates(const CsvRow& row) {
    for (Candidate& candidate : candidates_) {
        Measurement measurement;
        measurement.line = row.front().line;
        InputError error;
        CellKind kind = CellKind::kEmpty;
        if (!read_cell(row, candidate.column, measurement, 0, error, kind, candidate.marks)) {
            // a number beyond single precision is a number all the same, and the fault
            if (kind == CellKind::kBeyondRange) ++candidate.numbers;
            if (kind == CellKind::kNotNumber) ++candidate.texts;
            // Kept and not raised, because a bad cell matters only if this column is chosen in the
            // end.
            if (candidate.error.message.empty()) candidate.error = error;
            candidate.counts_rows = false;
            continue;
        }
        ++candidate.numbers;
        // The numbers are still counted after a bad cell, as they decide whether the column is the
        // one meant; its values are no longer needed.
        if (!candidate.error.message.empty()) continue;  // it cannot be taken
        // The unscaled number is compared, as a scale of 10 would turn the counter 1, 2, 3 into
        // 10, 20, 30 and hide it.
        double raw = number_of(row[candidate.column - 1]).exact;
        // Counting must start at 0 or 1 and go up by exactly one: in 1, 2, 4 the third row expects
        // 3 and ends it for good.
        if (candidate.counts_rows)
            candidate.counts_rows =
                found_ == 0 ? (raw == 0.0 || raw == 1.0) : raw == candidate.previous_raw + 1.0;
        candidate.previous_raw = raw;
        if (found_ < choice_.capacity) candidate.measurements.push_back(measurement);
    }
}

// Of the columns that hold numbers, the first that does not count the rows,
// else the counter itself; a table of one column holds the values whatever
// its cells, which are then the fault.
bool MeasurementTable::choose_candidate() {
    std::vector<std::size_t> numeric;
    // Empty and missing cells do not count against a column: 6 numbers and 6 texts qualify, 6 and
    // 7 do not.
    for (std::size_t k = 0; k < candidates_.size(); ++k)
        if (candidates_[k].holds_numbers()) numeric.push_back(k);
    if (numeric.empty() && width_ == 1) numeric.push_back(0);
    if (numeric.empty())
        return fail(0, 0, "no column holds numbers on most of its lines; choose a column");
    // At least three rows must have been read, since 1, 2 may well be measurements. A column with
    // a bad cell is not a counter, so 1, 2, empty, 4 is not passed over: if taken, its empty cell
    // is reported.
    auto counter = [this](const Candidate& c) {
        return c.counts_rows && c.error.message.empty() && std::min(found_, choice_.capacity) >= 3;
    };
    std::size_t at = 0;
    while (at < numeric.size() && counter(candidates_[numeric[at]]))
        ++at;
    if (at == numeric.size()) {
        at = 0;
        reason_ = counter(candidates_[numeric[0]]) ? ColumnReason::kOnlyCounter
                                                   : ColumnReason::kFirstNumbers;
    } else {
        reason_ = at > 0 ? ColumnReason::kPastCounter : ColumnReason::kFirstNumbers;
    }
    if (reason_ != ColumnReason::kFirstNumbers) counter_column_ = candidates_[numeric[0]].column;
    Candidate& taken = candidates_[numeric[at]];
    // Keeps the first column before the one taken that has some numbers but more text. With 4
    // numbers on 20 lines read, the note says 4 of 20; rows past the capacity were not read and do
    // not enter the lines.
    for (const Candidate& before : candidates_) {
        if (before.column >= taken.column) break;
        if (before.numbers > 0 && !before.holds_numbers()) {
            sparse_ = {before.column, before.numbers, std::min(found_, choice_.capacity)};
            break;
        }
    }
    columns_ = {taken.column};
    header_names_ = {has_header_ && taken.column <= static_cast<int>(header_.size())
                         ? header_[taken.column - 1]
                         : ""};
    // The fault kept while reading is raised only now, for the column taken; bad cells in other
    // columns do not stop the import.
    if (!taken.error.message.empty())
        return fail(taken.error.line, taken.error.column, taken.error.message);
    InputError ambiguous;
    if (!taken.marks.settled(taken.column, ambiguous))
        return fail(ambiguous.line, ambiguous.column, ambiguous.message);
    // The values move out of the candidate, so finish is to be called only once.
    measurements_ = std::move(taken.measurements);
    return true;
}

bool MeasurementTable::finish() {
    if (failed()) return false;
    if (!candidates_.empty()) {
        // 10,25 on every line, the comma found and not given: one value or two?
        if (decimal_comma_pairs_ && !has_header_ && !decimal_comma_ && !choice_.separator_given &&
            found_ > 0)
            return fail(first_value_line_, 0,
                        "the lines hold numbers split by a comma, as " + first_pair_ +
                            ", which may be one value with a decimal comma: --sep ';' reads "
                            "them so, --column 1 takes the first of two columns");
        if (!choose_candidate()) return false;
    }
    // Covers named columns only: marks_ is empty when a candidate was chosen, and choose_candidate
    // has checked that one's marks itself.
    for (std::size_t k = 0; k < marks_.size(); ++k) {
        InputError ambiguous;
        if (!marks_[k].settled(columns_[k], ambiguous))
            return fail(ambiguous.line, ambiguous.column, ambiguous.message);
    }
    if (found_ == 0)
        return fail(0, 0,
                    has_header_ ? "the file holds a header line and no values"
                                : "the file holds no values");
    // With a capacity of 100 and 130 rows the import is refused unless the first 100 were asked
    // for; those are then already in measurements_.
    if (found_ > choice_.capacity && !choice_.take_first)
        return fail(0, 0,
                    string_printf("the file holds %zu %s, more than the %zu that can be "
                                  "imported; --first takes the first %zu",
                                  found_, choice_.pairs ? "pairs of values" : "values",
                                  choice_.capacity, choice_.capacity));
    return true;
}

}  // namespace tvx
