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

struct SessionOutput;

// The variables as the session stored them from the history's lines: the
// output file's moving statistics option applied to the values entered, as
// data entry applies it.
struct StoredValues {
    std::vector<float> var1, var2;
};

// Whether the history is the one the output file describes: its stored
// values must give the output file's count of observations and, for every
// variable of the summary, its count, mean, standard deviation, maximum and
// minimum as the file prints them. Empty when they do, else what differs.
std::string history_mismatch(const HistoryValues& history, const SessionOutput& output,
                             StoredValues& stored);

}  // namespace tvx
