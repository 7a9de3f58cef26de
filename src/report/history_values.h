// The values of a history file, as the report draws their histograms: the
// description records and the observation lines as the file holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct HistoryValues {
    int values_per_obs = 1;
    std::vector<std::string> names;
    bool two_columns = false;  // pairs, or a transform with the value entered beside it
    std::vector<float> first, second;
};

// Reads a history file as batch mode reads it: the number of values per
// observation, the names, then one observation a line up to a line that
// begins with q (or the end, or 1200 observations). An observation line
// that holds no number counts as 0, as at the replay. False, with the
// reason, when the file does not begin as a history file.
bool read_history_values(std::string_view text, HistoryValues& values, std::string& problem);

}  // namespace tvx
