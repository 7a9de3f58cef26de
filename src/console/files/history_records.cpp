/*
 * Fills the shared record formats with accepted answers; the functions only choose which format
 * applies.
 */
#include "console/files/history_records.h"

namespace tvx {

std::string values_per_obs_record(int values_per_obs) {
    return kValuesPerObsRecord(values_per_obs);
}

std::string variable_name_record(int variable, const std::string& name) {
    if (variable == 2) return kVariableTwoRecord(name.c_str());
    return kVariableOneRecord(name.c_str());
}

bool observation_records_both(int values_per_obs, int moving_option) {
    return values_per_obs == 2 || moving_option > 0;
}

std::string observation_record(float var1, float var2, bool both) {
    // With both set, 1.5 and 2 give "  1.50   2.00"; otherwise var2 is dropped and the line is "
    // 1.50".
    if (both) return kObservationPairRecord(var1, var2);
    return kObservationRecord(var1);
}

std::string quit_record(const char* answer) {
    return answer;
}

}  // namespace tvx
