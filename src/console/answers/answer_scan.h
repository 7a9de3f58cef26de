// Reading the answers of the set-up, description and data-entry prompts the
// way the standard formatted scan reads them ("%d", "%f", "%lf", "%s"), but
// safely: numbers are plain decimals (no hex), a value that a double or a
// float cannot hold (nan and inf among them) is unreadable, and a word is cut
// to a length.
#pragma once

#include <cstddef>
#include <string>

namespace tvx {

// "%d": leading blanks, a sign and digits; false when there is no number or
// it does not fit an int.
bool scan_int(const char* text, int& value);

// "%lf": leading blanks, then a decimal number; false when there is none or
// it is beyond the range of a double. end (when given) receives the first
// character after the number.
bool scan_double(const char* text, double& value, const char** end = nullptr);

// What a "%f" scan of one number found.
enum class RealScan {
    kNone,        // no number: the caller tests for Q
    kOutOfRange,  // a number that no float can hold (nan and inf too): unreadable, never stored
    kValue,
};

// "%f" into a float: the number must lie within single-precision range.
RealScan scan_float(const char* text, float& value, const char** end = nullptr);

// "%f %f": how many of two numbers were read (0, 1 or 2); a number out of
// single-precision range stops the count there.
int scan_two_floats(const char* text, float& first, float& second);

// "%s": the first blank-delimited word, at most max characters of it; empty
// when the text holds none.
std::string first_word(const char* text, std::size_t max);

}  // namespace tvx
