// The measurements an import takes from the rows of a table: the header
// line (when there is one) gives the column names, the chosen columns give
// one value, or a pair of values, per row. Rows whose cells are all empty
// are skipped; any other row must hold a number in every chosen column.
// Without a column named, the column is chosen by its numbers over the
// whole table, so that an empty or missing first cell is the fault of its
// column and never makes another one taken.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "import/cell_number.h"
#include "import/csv_reader.h"
#include "import/input_error.h"

namespace tvx {

enum class HeaderRule {
    kDetect,  // the first row is the header when none of its cells is a number
    kPresent,
    kAbsent,
};

struct TableChoice {
    HeaderRule header = HeaderRule::kDetect;
    // The columns as named on the command line, by header name or by number
    // (from 1): none for the first numeric column of the first data row, one
    // for single values, two for pairs.
    std::vector<std::string> columns;
    bool pairs = false;
    std::size_t capacity = 0;  // values wanted at most
    bool take_first = false;   // rows past capacity are counted, not read, instead of refused
    double scale = 1.0;        // every value is multiplied by it before it is stored
    bool separator_given = false;
};

struct Measurement {
    std::array<float, 2> values{};
    std::array<double, 2> exact{};  // the cells' decimals, scaled, before they became floats
    long line = 0;
};

// How the default column was chosen, for the summary.
enum class ColumnReason {
    kGiven,         // named on the command line
    kFirstNumbers,  // the first column of numbers
    kPastCounter,   // the first one past a column that counts the rows
    kOnlyCounter,   // a column that counts the rows, and no other holds numbers
};

// What the cells of a column tell of its decimal mark, for the cells that
// can be read two ways: one is refused where the column's other cells
// write the other mark.
struct ColumnMarks {
    long comma_line = 0;  // the first cell with a decimal comma
    long point_line = 0;  // the first cell with a decimal point
    long point_or_grouped_line = 0;
    std::string point_or_grouped;  // 1.234
    long comma_or_grouped_line = 0;
    std::string comma_or_grouped;  // 1,234

    void note(const CellNumber& number, const CsvCell& cell);
    // False, with error set, for a cell that the column's marks make ambiguous.
    bool settled(int column, InputError& error) const;
};

class MeasurementTable {
  public:
    MeasurementTable(TableChoice choice, char separator);

    // Takes one row; false once no more rows are wanted (after an error).
    bool take(const CsvRow& row);
    // After the last row: the checks that need the whole table. False on error.
    bool finish();

    const InputError& error() const { return error_; }
    bool failed() const { return !error_.message.empty(); }

    const std::vector<Measurement>& measurements() const { return measurements_; }
    // Rows of values, past capacity too (there only counted under take_first).
    std::size_t values_found() const { return found_; }
    const std::vector<int>& columns() const { return columns_; }  // 1-based, once known
    // The header's name of each chosen column ("" without a header).
    const std::vector<std::string>& header_names() const { return header_names_; }
    ColumnReason column_reason() const { return reason_; }
    int counter_column() const { return counter_column_; }  // 1-based; 0 for none passed over
    // A column before the one taken that holds numbers on some lines but
    // text on more, and was passed over: the summary names it.
    struct SparseColumn {
        int column = 0;  // 1-based; 0 for none
        std::size_t numbers = 0, lines = 0;
    };
    const SparseColumn& sparse_column() const { return sparse_; }

  private:
    // A column that may hold the values when none was named: read in full,
    // so that a column counting the rows can be passed over at the end.
    struct Candidate {
        int column = 0;
        std::vector<Measurement> measurements;
        InputError error;  // its first cell that is no number
        bool counts_rows = true;
        double previous_raw = 0.0;
        std::size_t numbers = 0;  // cells that hold a number
        std::size_t texts = 0;    // cells that hold something else, neither empty nor missing
        ColumnMarks marks;
        // It holds the measurements: no fewer numbers than text, empty and missing cells aside.
        bool holds_numbers() const { return numbers > 0 && numbers >= texts; }
    };

    bool is_header(const CsvRow& row) const;
    bool resolve_columns(const CsvRow& first_data_row);
    bool resolve(const std::string& wanted, int& column);
    bool check_width(const CsvRow& row);
    bool take_values(const CsvRow& row);
    void take_candidates(const CsvRow& row);
    bool choose_candidate();
    bool read_cell(const CsvRow& row, int column, Measurement& measurement, std::size_t k,
                   InputError& error, CellKind& kind, ColumnMarks& marks) const;
    CellNumber number_of(const CsvCell& cell) const;
    bool note_decimal_comma_pair(const CsvRow& row);
    bool fail(long line, int column, std::string message);

    TableChoice choice_;
    bool decimal_comma_;
    bool first_row_seen_ = false;
    std::vector<std::string> header_;  // every cell of the header row
    bool has_header_ = false;
    std::vector<int> columns_;
    std::vector<std::string> header_names_;
    std::vector<Measurement> measurements_;
    std::size_t found_ = 0;
    std::size_t width_ = 0;  // cells of the first row, the header or the first values
    std::vector<Candidate> candidates_;
    std::vector<ColumnMarks> marks_;  // of the columns named, one each
    ColumnReason reason_ = ColumnReason::kGiven;
    int counter_column_ = 0;
    SparseColumn sparse_;
    // Every row is two whole numbers split by a comma found, not given: 10,25
    // is then as likely one value with a decimal comma.
    bool decimal_comma_pairs_ = true;
    long first_value_line_ = 0;
    std::string first_pair_;  // the first line's cells, as the refusal quotes them
    InputError error_;
};

}  // namespace tvx
