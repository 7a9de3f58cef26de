#include "console/files/history_records.h"

#include "console/answers/answer_scan.h"
#include "pc/standard_output.h"

namespace tvx {

std::string values_per_obs_record(int values_per_obs) {
    return string_printf("%d        ...Number of Data Values per Observation\n", values_per_obs);
}

std::string variable_name_record(int variable, const std::string& name) {
    if (variable == 2) return string_printf("%8s ...Name of Variable Number TWO\n", name.c_str());
    return string_printf("%8s ...Name of Variable Number ONE\n", name.c_str());
}

bool observation_records_both(int values_per_obs, int moving_option) {
    return values_per_obs == 2 || moving_option > 0;
}

std::string observation_record(float var1, float var2, bool both) {
    if (both) return string_printf("%6.2f %6.2f\n", var1, var2);
    return string_printf("%6.2f\n", var1);
}

std::string quit_record(const char* answer) {
    return answer;
}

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

}  // namespace tvx
