/*
 * Reads names and values from replayed history lines with the shared answer scanners.
 */
#include "console/answers/history_answers.h"

#include "console/files/history_records.h"

namespace tvx {

std::string variable_name_from_answer(const char* answer, const std::string& fallback) {
    std::string word = first_word(answer, std::string::npos);
    word = word.substr(0, word.find('.'));
    if (word.size() > kVariableNameLength) word.resize(kVariableNameLength);
    return word.empty() ? fallback : word;
}

RealScan entered_value(const char* line, bool transformed_line, float& value) {
    const char* rest = nullptr;
    RealScan scan = scan_float(line, value, &rest);
    if (scan != RealScan::kValue || !transformed_line) return scan;
    float entered = 0.0f;
    RealScan second = scan_float(rest, entered);
    // value already holds the first number, which stands when no second follows.
    if (second == RealScan::kNone) return scan;
    if (second == RealScan::kValue) value = entered;
    // On kOutOfRange value still holds the first number, so callers must check the result before
    // using it.
    return second;
}

}  // namespace tvx
