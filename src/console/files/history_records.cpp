/*
 * Turns the answers of data entry into the text lines of a history file, by fixed formats. Nothing
 * is written here: each function returns a string, and the caller supplies the flag that decides
 * between one and two values.
 */
#include "console/files/history_records.h"

#include "pc/standard_output.h"

namespace tvx {

std::string values_per_obs_record(int values_per_obs) {
    return string_printf("%d        ...Number of Data Values per Observation\n", values_per_obs);
}

std::string variable_name_record(int variable, const std::string& name) {
    // Any number other than 2 is labelled ONE. The width of 8 is a minimum, so a longer name is
    // not cut.
    if (variable == 2) return string_printf("%8s ...Name of Variable Number TWO\n", name.c_str());
    return string_printf("%8s ...Name of Variable Number ONE\n", name.c_str());
}

bool observation_records_both(int values_per_obs, int moving_option) {
    return values_per_obs == 2 || moving_option > 0;
}

std::string observation_record(float var1, float var2, bool both) {
    // 1.5 and 2 give "  1.50   2.00"; wider numbers push the line out rather than lose digits.
    if (both) return string_printf("%6.2f %6.2f\n", var1, var2);
    return string_printf("%6.2f\n", var1);
}

std::string quit_record(const char* answer) {
    return answer;
}

}  // namespace tvx
