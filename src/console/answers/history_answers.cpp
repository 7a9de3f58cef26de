#include "console/answers/history_answers.h"

#include "console/files/history_lines.h"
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
    if (second == RealScan::kNone) return scan;
    if (second == RealScan::kValue) value = entered;
    return second;
}

long replayed_observation_lines(std::FILE* file) {
    if (file == nullptr || std::fseek(file, 0, SEEK_SET) != 0) return 0;
    // one answer a line, at most 255 characters, as read_answer takes them
    char line[256];
    int values_per_obs = 1;
    if (std::fgets(line, sizeof line, file) != nullptr) scan_int(line, values_per_obs);
    int names = values_per_obs == 2 ? 2 : 1;
    for (int k = 0; k < names && std::fgets(line, sizeof line, file) != nullptr; ++k) {
    }
    long observations = observation_lines_left(file);
    std::clearerr(file);
    std::fseek(file, 0, SEEK_SET);
    return observations;
}

}  // namespace tvx
