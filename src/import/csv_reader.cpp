#include "import/csv_reader.h"

#include <csv.h>

#include <algorithm>
#include <cstdlib>

#include "pc/standard_output.h"

namespace tvx {
namespace {

// The separators looked for in the first line, in the order they win: a
// semicolon file with decimal commas holds commas too.
constexpr char kSeparators[] = {
    '\t',  // exports of tab-separated text
    ';',   // spreadsheets of locales with a decimal comma
    ',',
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";  // spreadsheets start UTF-8 CSV with it
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// A spreadsheet may name the separator in a first line of its own: "sep=;".
constexpr std::string_view kSeparatorLine = "sep=";

// Held bytes without a line end stop waiting for one past this.
constexpr std::size_t kLongestFirstLine = 64 << 10;

// Blanks around an unquoted cell are not part of it; a tab is the separator
// itself in a tab-separated file.
int space_or_tab(unsigned char c) {
    return c == ' ' || c == '\t';
}
int space_only(unsigned char c) {
    return c == ' ';
}

// libcsv's buffer for one cell never grows past the limit.
void* limited_realloc(void* block, std::size_t size) {
    if (size > kMaxCsvCellBytes) return nullptr;
    return std::realloc(block, size);
}

extern "C" void on_cell(void* text, std::size_t size, void* reader) {
    static_cast<CsvReader*>(reader)->cell_ended(static_cast<const char*>(text), size);
}

extern "C" void on_row(int, void* reader) {
    static_cast<CsvReader*>(reader)->row_ended();
}

// The line breaks inside a cell (CR LF counted once), to find where it started.
long line_breaks(std::string_view text) {
    long breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') ++breaks;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++breaks;
    }
    return breaks;
}

}  // namespace

char detect_separator(std::string_view first_line) {
    bool quoted = false;
    int counts[std::size(kSeparators)] = {};
    for (char c : first_line) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        for (std::size_t k = 0; k < std::size(kSeparators); ++k)
            if (c == kSeparators[k]) ++counts[k];
    }
    for (std::size_t k = 0; k < std::size(kSeparators); ++k)
        if (counts[k] > 0) return kSeparators[k];
    // One column: its cells may hold decimal commas, which a comma
    // separator would split into two cells.
    return kOneColumn;
}

CsvReader::CsvReader(char separator, std::function<bool(const CsvRow&)> on_row)
    : on_row_(std::move(on_row)), parser_(std::make_unique<csv_parser>()), separator_(separator) {
    if (csv_init(parser_.get(), 0) != 0) fail(0, "the CSV parser could not be set up");
    csv_set_realloc_func(parser_.get(), limited_realloc);
}

CsvReader::~CsvReader() {
    csv_free(parser_.get());
}

void CsvReader::fail(long line, const std::string& message) {
    if (error_.message.empty()) error_ = InputError{line, 0, message};
    stopped_ = true;
}

bool CsvReader::feed(std::string_view bytes) {
    if (stopped_) return false;
    if (started_) {
        parse(bytes);
    } else {
        held_.append(bytes);
        if (start_when_ready(false)) {
            std::string held = std::move(held_);
            parse(held);
        }
    }
    return !stopped_;
}

bool CsvReader::finish() {
    if (!stopped_ && !started_ && start_when_ready(true)) {
        std::string held = std::move(held_);
        parse(held);
    }
    if (!stopped_) csv_fini(parser_.get(), on_cell, on_row, this);
    stopped_ = true;
    return !failed();
}

// Looks at the held bytes: the marks a file may start with, then the first
// line that is not blank, to find the separator. True once the parser runs.
bool CsvReader::start_when_ready(bool at_end) {
    if (held_.size() < kUtf8Mark.size() && !at_end && kUtf8Mark.substr(0, held_.size()) == held_)
        return false;  // too early to tell whether a mark starts the file
    if (searched_ == 0 && held_.starts_with(kUtf8Mark)) held_.erase(0, kUtf8Mark.size());
    if (held_.starts_with(kUtf16LittleMark) || held_.starts_with(kUtf16BigMark)) {
        fail(0, "the file is UTF-16 text; save it as CSV in UTF-8, or as plain text");
        return false;
    }
    // Bytes already searched for a line end are not searched again: a first
    // line that arrives a byte at a time costs no more than one in a piece.
    std::size_t start = line_start_;
    while (start < held_.size()) {
        std::size_t end = held_.find_first_of("\r\n", std::max(start, searched_));
        std::string_view line(held_.data() + start,
                              (end == std::string::npos ? held_.size() : end) - start);
        if (end == std::string::npos && !at_end && held_.size() < kLongestFirstLine) {
            line_start_ = start;
            searched_ = held_.size();
            return false;
        }
        bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        if (!blank || end == std::string::npos) {
            if (line.size() == kSeparatorLine.size() + 1 && line.starts_with(kSeparatorLine)) {
                if (separator_ == 0) separator_ = line.back();
                held_.erase(start, line.size());  // a blank line now, still counted
                line = {};
            }
            start_parser(line);
            return !stopped_;
        }
        start = end + 1;
    }
    if (!at_end) return false;
    start_parser("");
    return true;
}

void CsvReader::start_parser(std::string_view first_line) {
    if (first_line.find('\0') != std::string_view::npos) {
        fail(0, "the file holds NUL bytes: it is not a text file (UTF-16 text, perhaps)");
        return;
    }
    if (separator_ == 0) separator_ = detect_separator(first_line);
    csv_set_delim(parser_.get(), static_cast<unsigned char>(separator_));
    csv_set_space_func(parser_.get(), separator_ == '\t' ? space_only : space_or_tab);
    started_ = true;
}

// Feeds the parser a line at a time, so that the callbacks know the line.
void CsvReader::parse(std::string_view bytes) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size() && !stopped_; ++i) {
        char c = bytes[i];
        if (after_cr_) {
            after_cr_ = false;
            if (c != '\n') ++line_;  // the CR alone ended the line
        }
        if (c == '\n') {
            parse_segment(bytes.substr(start, i + 1 - start));
            ++line_;
            start = i + 1;
        } else if (c == '\r') {
            parse_segment(bytes.substr(start, i + 1 - start));
            after_cr_ = true;
            start = i + 1;
        }
    }
    if (!stopped_ && start < bytes.size()) parse_segment(bytes.substr(start));
}

void CsvReader::parse_segment(std::string_view segment) {
    if (segment.empty() || stopped_) return;
    std::size_t parsed =
        csv_parse(parser_.get(), segment.data(), segment.size(), on_cell, on_row, this);
    if (parsed < segment.size() && !stopped_) {
        int code = csv_error(parser_.get());
        if (code == CSV_ENOMEM || code == CSV_ETOOBIG)
            fail(line_, string_printf("a cell is longer than %zu bytes", kMaxCsvCellBytes));
        else
            fail(line_, csv_strerror(code));
    }
}

void CsvReader::cell_ended(const char* text, std::size_t size) {
    if (stopped_) return;
    std::string cell = size == 0 ? std::string() : std::string(text, size);
    row_bytes_ += size + sizeof(CsvCell);
    if (row_bytes_ > kMaxCsvRowBytes) {
        fail(line_, string_printf("the line holds more than %zu bytes", kMaxCsvRowBytes));
        return;
    }
    long line = line_ - line_breaks(cell);
    row_.push_back(CsvCell{std::move(cell), line});
}

void CsvReader::row_ended() {
    if (stopped_) return;
    if (!on_row_(row_)) stopped_ = true;
    row_.clear();
    row_bytes_ = 0;
}

}  // namespace tvx
