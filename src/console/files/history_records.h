// The lines of a history file, formatted in this one place: the keyboard
// session writes them as its answers are accepted (and the same lines open
// the output file), the importer writes them from a table of measurements,
// and batch mode reads them back as answers (console/answers/history_answers.h).
// Each line holds its answer first; the text after it is a comment that the
// replay ignores.
#pragma once

#include <cstddef>
#include <string>

#include "console/files/record_format.h"

namespace tvx {

inline constexpr std::size_t kVariableNameLength = 9;

// The records themselves; the output file opens with the same lines
// (console/files/output_records.h).
inline constexpr RecordFormat<int> kValuesPerObsRecord{
    "%d        ...Number of Data Values per Observation\n"};
inline constexpr RecordFormat<const char*> kVariableOneRecord{
    "%8s ...Name of Variable Number ONE\n"};
inline constexpr RecordFormat<const char*> kVariableTwoRecord{
    "%8s ...Name of Variable Number TWO\n"};
inline constexpr RecordFormat<double> kObservationRecord{"%6.2f\n"};
inline constexpr RecordFormat<double, double> kObservationPairRecord{"%6.2f %6.2f\n"};

// "%d        ...Number of Data Values per Observation\n"
std::string values_per_obs_record(int values_per_obs);

// "%8s ...Name of Variable Number ONE\n" for variable 1, "... TWO\n" for 2.
std::string variable_name_record(int variable, const std::string& name);

// Whether an observation's line holds both stored values: pairs, and single
// values under a moving statistics option (the transform, then the raw value).
bool observation_records_both(int values_per_obs, int moving_option);

// "%6.2f %6.2f\n" with both values, else "%6.2f\n" with the first.
std::string observation_record(float var1, float var2, bool both);

// The answer that ended data entry, exactly as typed, with no line end.
std::string quit_record(const char* answer);

}  // namespace tvx
