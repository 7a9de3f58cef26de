#include "console/answers/answer_scan.h"

#include <strings.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace tvx {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

const char* skip_blanks(const char* text) {
    while (is_blank(*text))
        ++text;
    return text;
}

const char* skip_digits(const char* text) {
    while (is_digit(*text))
        ++text;
    return text;
}

// The end of the decimal number that starts at text, or text when none does:
// sign, digits with an optional point (one digit at least), then an exponent
// only when digits follow it.
const char* decimal_end(const char* text) {
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    p = skip_digits(p);
    bool whole = p != digits;
    bool fraction = false;
    if (*p == '.') {
        const char* after_point = p + 1;
        const char* fraction_end = skip_digits(after_point);
        fraction = fraction_end != after_point;
        if (whole || fraction) p = fraction_end;
    }
    if (!whole && !fraction) return text;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        const char* exponent_end = skip_digits(exponent);
        if (exponent_end != exponent) p = exponent_end;
    }
    return p;
}

// Whether text starts with what the formatted scan would take for a NaN or
// an infinity ("nan", "inf", "infinity", any case, signed or not).
bool names_a_non_finite(const char* text) {
    if (*text == '+' || *text == '-') ++text;
    return strncasecmp(text, "nan", 3) == 0 || strncasecmp(text, "inf", 3) == 0;
}

}  // namespace

bool scan_int(const char* text, int& value) {
    const char* start = skip_blanks(text);
    const char* p = start;
    if (*p == '+' || *p == '-') ++p;
    if (!is_digit(*p)) return false;
    errno = 0;
    char* end = nullptr;
    long scanned = std::strtol(start, &end, 10);
    if (errno == ERANGE || scanned < INT_MIN || scanned > INT_MAX) return false;
    value = static_cast<int>(scanned);
    return true;
}

bool scan_double(const char* text, double& value, const char** end) {
    const char* start = skip_blanks(text);
    const char* number_end = decimal_end(start);
    if (number_end == start) return false;
    // The number is plain decimal syntax, so strtod reads exactly these characters.
    std::string number(start, number_end);
    errno = 0;
    double scanned = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::fabs(scanned) > 1.0) return false;  // overflow, not underflow
    if (!std::isfinite(scanned)) return false;
    value = scanned;
    if (end != nullptr) *end = number_end;
    return true;
}

RealScan scan_float(const char* text, float& value, const char** end) {
    const char* start = skip_blanks(text);
    const char* number_end = decimal_end(start);
    if (number_end == start)
        return names_a_non_finite(start) ? RealScan::kOutOfRange : RealScan::kNone;
    // Straight to single precision, as "%f" rounds: going through a double
    // first would round twice and can miss the nearest float.
    std::string number(start, number_end);
    errno = 0;
    float scanned = std::strtof(number.c_str(), nullptr);
    if (errno == ERANGE && std::fabs(scanned) > 1.0f) return RealScan::kOutOfRange;
    if (!std::isfinite(scanned)) return RealScan::kOutOfRange;
    value = scanned;
    if (end != nullptr) *end = number_end;
    return RealScan::kValue;
}

int scan_two_floats(const char* text, float& first, float& second) {
    const char* rest = nullptr;
    float a = 0.0f, b = 0.0f;
    if (scan_float(text, a, &rest) != RealScan::kValue) return 0;
    first = a;
    if (scan_float(rest, b) != RealScan::kValue) return 1;
    second = b;
    return 2;
}

std::string first_word(const char* text, std::size_t max) {
    const char* start = skip_blanks(text);
    const char* stop = start;
    while (*stop != '\0' && !is_blank(*stop))
        ++stop;
    std::string word(start, stop);
    if (word.size() > max) word.resize(max);
    return word;
}

}  // namespace tvx
