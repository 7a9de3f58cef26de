// A CSV or plain-text table read as it streams in, parsed by libcsv: quoted
// cells (with separators, quotes and line breaks inside), comma, semicolon
// or tab separators (found from the first line unless given), any line end,
// blank lines skipped. Each cell comes with the line it starts on, so that
// a bad cell can be named.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/input_error.h"

struct csv_parser;

namespace tvx {

struct CsvCell {
    std::string text;
    long line = 0;  // 1-based
};
using CsvRow = std::vector<CsvCell>;

// Guards against a file that is no table at all: a cell of more than this
// (an unclosed quote swallowing the file, say), or a row whose cells hold
// more than kMaxCsvRowBytes, ends the reading with an error.
inline constexpr std::size_t kMaxCsvCellBytes = 1 << 20;
inline constexpr std::size_t kMaxCsvRowBytes = 4 << 20;

class CsvReader {
  public:
    // Rows go to on_row, which returns false when it wants no more.
    // separator 0: found from the first line that is not blank.
    CsvReader(char separator, std::function<bool(const CsvRow&)> on_row);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Both return whether more input is wanted: false once on_row has had
    // enough or reading failed (error() then says why).
    bool feed(std::string_view bytes);
    bool finish();

    char separator() const { return separator_; }  // 0 until known
    bool failed() const { return !error_.message.empty(); }
    const InputError& error() const { return error_; }

    // Called by the parser (they have C linkage there).
    void cell_ended(const char* text, std::size_t size);
    void row_ended();

  private:
    bool start_when_ready(bool at_end);
    void start_parser(std::string_view first_line);
    void parse(std::string_view bytes);
    void parse_segment(std::string_view segment);
    void fail(long line, const std::string& message);

    std::function<bool(const CsvRow&)> on_row_;
    std::unique_ptr<csv_parser> parser_;
    bool started_ = false;
    bool stopped_ = false;
    bool after_cr_ = false;  // the last byte parsed was a CR: a line end unless LF follows
    char separator_ = 0;
    std::string held_;            // bytes before the separator is known
    std::size_t line_start_ = 0;  // where in held_ the line being looked at starts
    std::size_t searched_ = 0;    // held_ holds no line end before this, from line_start_
    long line_ = 1;               // the line being parsed
    CsvRow row_;
    std::size_t row_bytes_ = 0;
    InputError error_;
};

// The separator taken for a table whose first line holds none: a line
// with one cell, so the table is one column, read with decimal commas.
inline constexpr char kOneColumn = ';';

// The separator that a first line of a table suggests: tab, then semicolon,
// then comma, the first that appears outside quotes; kOneColumn for none.
char detect_separator(std::string_view first_line);

}  // namespace tvx
