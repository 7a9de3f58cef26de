// The answers that the lines of a history file give back when batch mode
// replays them: a variable's name, and an observation's value as entered.
#pragma once

#include <string>

#include "console/answers/answer_scan.h"

namespace tvx {

// The name a variable-name answer gives: its first word, cut before the
// first "." and to 9 characters; fallback when that leaves nothing.
std::string variable_name_from_answer(const char* answer, const std::string& fallback);

// The value entered that a replayed observation line holds. A line written
// for a transformed single value (transformed_line) holds the transform and
// then the value entered: the second number is taken when there is one, so
// that the replay transforms it once, as the recorded session did; a line
// with one number holds the value entered. kOutOfRange when the number
// taken is one no float can hold.
RealScan entered_value(const char* line, bool transformed_line, float& value);

}  // namespace tvx
