/*
 * Formats a menu code or a prompt's number as one line of text, the number with four decimals.
 */
#include "console/files/regret_calcs_records.h"

#include "pc/standard_output.h"

namespace tvx {

std::string regret_choice_record(int code) {
    return string_printf("%d\n", code);
}

std::string regret_number_record(double value) {
    return string_printf("%8.4lf\n", value);
}

}  // namespace tvx
