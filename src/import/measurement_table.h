// The measurements an import takes from the rows of a table: the header
// line (when there is one) gives the column names, the chosen columns give
// one value, or a pair of values, per row. Rows whose cells are all empty
// are skipped; any other row must hold a number in every chosen column.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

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
};

struct Measurement {
    std::array<float, 2> values{};
    long line = 0;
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

  private:
    bool is_header(const CsvRow& row) const;
    bool resolve_columns(const CsvRow& first_data_row);
    bool resolve(const std::string& wanted, int& column);
    bool take_values(const CsvRow& row);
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
    InputError error_;
};

}  // namespace tvx
