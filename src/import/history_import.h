// The history file that a keyboard session writes when it is given these
// answers and these values: the same lines through the same formatter,
// the moving statistics worked out as data entry works them out (the first
// value becoming the start-up value when there is none), and the quit
// answer at the end unless the values fill the history.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/measurement_table.h"

namespace tvx {

// The answers of the data description, as the session settles them.
struct HistoryAnswers {
    int values_per_obs = 1;
    int moving_option = 0;
    double ewma_weight = 0.2;       // options 2 and 3; clamped to 0.1 to 0.9 as typed answers are
    double startup_value = -999.0;  // options 1 to 3; -999 for none
    std::string variable_one_name = "variable1";
    std::string variable_two_name = "variable2";
};

// Whether the first value is consumed as the start-up value ("Restart Count").
bool first_value_starts_up(const HistoryAnswers& answers);

// How many values the session takes before its history is full: 1200, and
// one more when the first one is consumed as the start-up value.
std::size_t values_taken(const HistoryAnswers& answers);

// The quit answer that the importer ends a history with.
inline constexpr const char* kImportQuitAnswer = "Q";

struct HistoryText {
    std::string text;
    float low[2] = {}, high[2] = {};  // the range of the values entered
    // Set when a moving statistic leaves single-precision range: the index of
    // that value (no file can be written for it).
    std::optional<std::size_t> out_of_range;
};

// At most values_taken(answers) of the values are used.
HistoryText history_text(const HistoryAnswers& answers, const std::vector<Measurement>& values);

}  // namespace tvx
