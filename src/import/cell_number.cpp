#include "import/cell_number.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "console/answers/answer_scan.h"

namespace tvx {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digits_from(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end]))
        ++end;
    return end - at;
}

// Whether digits[from, to) are 1 to 3 digits, then groups of a separator and
// three digits; groups counts the separators.
bool grouped(const std::string& text, std::size_t from, std::size_t to, char separator,
             int& groups) {
    groups = 0;
    std::size_t lead = digits_from(text, from);
    if (lead < 1 || lead > 3) return false;
    std::size_t at = from + lead;
    while (at < to) {
        if (text[at] != separator || at + 4 > to || digits_from(text, at + 1) < 3) return false;
        at += 4;
        ++groups;
    }
    return at == to && groups > 0;
}

// The text a missing value is written as, by spreadsheets and databases.
bool marks_missing(const std::string& text) {
    for (const char* mark : {"n/a", "na", "#n/a", "null", "none", "-", "--", "?"})
        if (strcasecmp(text.c_str(), mark) == 0) return true;
    return false;
}

// The number in the plain form the prompt reads (a point, no grouping), and
// how the cell wrote its fraction; false when the cell is no such number.
bool plain_form(std::string& number, bool decimal_comma, DecimalMark& mark) {
    mark = DecimalMark::kNone;
    std::size_t sign = number[0] == '+' || number[0] == '-' ? 1 : 0;
    std::size_t comma = number.find(',');
    std::size_t point = number.find('.');
    std::size_t exponent = number.find_first_of("eE");
    std::size_t mantissa_end = exponent == std::string::npos ? number.size() : exponent;
    int groups = 0;
    if (comma == std::string::npos && point == std::string::npos) return true;
    if (comma != std::string::npos && number.find(',', comma + 1) == std::string::npos &&
        (point == std::string::npos || point < comma)) {
        // a decimal comma, perhaps after points between thousands
        if (!decimal_comma) return false;
        if (point != std::string::npos) {
            if (!grouped(number, sign, comma, '.', groups)) return false;
            mark = DecimalMark::kComma;
        } else {
            bool three = mantissa_end - comma - 1 == 3 && digits_from(number, comma + 1) == 3;
            bool could_group = three && grouped(number, sign, mantissa_end, ',', groups);
            mark = could_group ? DecimalMark::kCommaOrGrouped : DecimalMark::kComma;
        }
        std::string plain = number.substr(0, comma);
        plain.erase(std::remove(plain.begin(), plain.end(), '.'), plain.end());
        number = plain + "." + number.substr(comma + 1);
        return true;
    }
    if (comma != std::string::npos) {
        // commas between thousands before a decimal point (1,234.5)
        std::size_t whole_end = point == std::string::npos ? mantissa_end : point;
        if (point == std::string::npos || !grouped(number, sign, whole_end, ',', groups) ||
            number.find('.', point + 1) != std::string::npos)
            return false;
        mark = DecimalMark::kPoint;
        number.erase(std::remove(number.begin(), number.end(), ','), number.end());
        return true;
    }
    // points only
    if (number.find('.', point + 1) != std::string::npos) {
        // 1.234.567: only points between thousands, where commas are the decimal mark
        if (!decimal_comma || !grouped(number, sign, mantissa_end, '.', groups)) return false;
        number.erase(std::remove(number.begin(), number.end(), '.'), number.end());
        return true;
    }
    bool could_group = decimal_comma && grouped(number, sign, mantissa_end, '.', groups);
    mark = could_group ? DecimalMark::kPointOrGrouped : DecimalMark::kPoint;
    if (digits_from(number, point + 1) == 0 && point + 1 == mantissa_end)
        mark = DecimalMark::kNone;  // "12." has no fraction to tell by
    return true;
}

}  // namespace

CellNumber cell_number(std::string_view text, bool decimal_comma) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    std::string number(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
    if (marks_missing(number)) return {CellKind::kMissing};
    // in a file without decimal commas, only a quoted cell can hold a comma
    bool comma_here = decimal_comma || number.find(',') != std::string::npos;
    CellNumber cell{CellKind::kNotNumber};
    if (!plain_form(number, comma_here, cell.mark)) return cell;
    const char* end = nullptr;
    RealScan scan = scan_float(number.c_str(), cell.value, &end);
    if (scan == RealScan::kValue && end == number.c_str() + number.size()) {
        cell.kind = CellKind::kNumber;
        scan_double(number.c_str(), cell.exact);
    } else if (scan == RealScan::kOutOfRange && is_digit(number.back())) {
        double exact = 0.0;
        const char* double_end = nullptr;
        if (scan_double(number.c_str(), exact, &double_end) &&
            double_end == number.c_str() + number.size())
            cell.kind = CellKind::kBeyondRange;
    }
    if (cell.kind != CellKind::kNumber) cell.mark = DecimalMark::kNone;
    return cell;
}

}  // namespace tvx
