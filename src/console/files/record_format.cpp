#include "console/files/record_format.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tvx {
namespace {

// A format in the pieces a record is read by: text that stands as it is,
// and conversions that each stand for one value.
struct Piece {
    bool conversion = false;
    std::string text;  // the literal text, or the whole conversion ("%9.5lf")
    char kind = 0;     // the conversion's letter
};

std::vector<Piece> pieces_of(const char* format) {
    std::vector<Piece> pieces;
    std::string literal;
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            literal += *at;
            continue;
        }
        if (at[1] == '%') {
            literal += '%';
            ++at;
            continue;
        }
        if (!literal.empty()) pieces.push_back({false, literal, 0});
        literal.clear();
        const char* start = at;
        ++at;
        while (*at != '\0' && std::string_view("-+ #0123456789.l").find(*at) != std::string::npos)
            ++at;
        // the format was checked when the program was built: a letter ends it
        pieces.push_back({true, std::string(start, at + 1), *at});
    }
    if (!literal.empty()) pieces.push_back({false, literal, 0});
    return pieces;
}

bool is_number_character(char c) {
    return std::string_view("0123456789+-.eEinfaINFA").find(c) != std::string_view::npos;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What printf writes for the number `digits` under `conversion`, or empty
// when the digits are no number of that kind.
std::string printed_again(const Piece& conversion, const std::string& digits) {
    if (digits.empty()) return "";
    char* end = nullptr;
    errno = 0;
    if (conversion.kind == 'd' || conversion.kind == 'i') {
        long value = std::strtol(digits.c_str(), &end, 10);
        if (end != digits.c_str() + digits.size() || errno != 0 || value < INT_MIN ||
            value > INT_MAX)
            return "";
        return string_printf(conversion.text.c_str(), static_cast<int>(value));
    }
    double value = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size()) return "";
    return string_printf(conversion.text.c_str(), value);
}

class Matcher {
  public:
    Matcher(std::vector<Piece> pieces, std::string_view text)
        : pieces_(std::move(pieces)), text_(text) {}

    RecordMatch match(std::size_t piece, std::size_t at, std::size_t& length,
                      std::vector<std::string>& values) {
        if (piece == pieces_.size()) {
            length = at;
            return RecordMatch::kWhole;
        }
        const Piece& here = pieces_[piece];
        if (!here.conversion) {
            std::string_view rest = text_.substr(at);
            if (rest.substr(0, here.text.size()) == here.text)
                return match(piece + 1, at + here.text.size(), length, values);
            return here.text.substr(0, rest.size()) == rest ? RecordMatch::kCutShort
                                                            : RecordMatch::kOther;
        }
        // the padding printf puts before a value, then the value's characters
        std::size_t start = at;
        while (start < text_.size() && text_[start] == ' ')
            ++start;
        bool text_value = here.kind == 's';
        std::size_t run = start;
        while (run < text_.size() &&
               (text_value ? !is_blank(text_[run]) : is_number_character(text_[run])))
            ++run;
        bool cut = run == text_.size();
        // the longest reading first: a number may be followed by a point
        for (std::size_t end = run; end >= start; --end) {
            if (end == start && !text_value) break;
            std::string value(text_.substr(start, end - start));
            std::string printed = text_value ? string_printf(here.text.c_str(), value.c_str())
                                             : printed_again(here, value);
            if (printed.empty() || text_.substr(at, end - at) != printed) {
                if (end == start) break;
                continue;
            }
            values.push_back(value);
            RecordMatch rest = match(piece + 1, end, length, values);
            if (rest == RecordMatch::kWhole) return rest;
            values.pop_back();
            cut = cut || rest == RecordMatch::kCutShort;
            if (end == start) break;
        }
        return cut ? RecordMatch::kCutShort : RecordMatch::kOther;
    }

  private:
    std::vector<Piece> pieces_;
    std::string_view text_;
};

}  // namespace

RecordMatch match_record(const char* format, std::string_view text, std::size_t& length,
                         std::vector<std::string>& values) {
    std::vector<std::string> found;
    Matcher matcher(pieces_of(format), text);
    RecordMatch result = matcher.match(0, 0, length, found);
    if (result == RecordMatch::kWhole) values = std::move(found);
    return result;
}

}  // namespace tvx
