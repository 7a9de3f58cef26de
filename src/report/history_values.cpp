/*
 * Splits the text of a history file into lines and reads them by position: the number of values
 * per observation, one or two names, then the observations. read_history_values fills first and
 * second together, so both have the same length and one index names the same observation in each.
 * Trouble in the opening lines makes it fail, while an unreadable observation only becomes zero.
 */
#include "report/history_values.h"

#include "console/answers/answer_scan.h"
#include "console/answers/history_answers.h"
#include "model/process_history.h"

namespace tvx {
namespace {

// A final newline adds no extra line, but an empty line in the middle is kept and later counts as
// an observation of 0.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(at, end - at));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

}  // namespace

bool read_history_values(std::string_view text, HistoryValues& values, std::string& problem) {
    values = {};
    if (text.find('\0') != std::string_view::npos) {
        problem = "it holds bytes that are not text";
        return false;
    }
    std::vector<std::string> lines = lines_of(text);
    if (lines.empty() || !scan_int(lines[0].c_str(), values.values_per_obs)) {
        problem = "its first line holds no number of values per observation";
        return false;
    }
    bool pairs = values.values_per_obs == 2;
    std::size_t names = pairs ? 2 : 1;
    if (lines.size() < 1 + names) {
        problem = "it ends before the names of its variables";
        return false;
    }
    for (std::size_t k = 1; k <= names; ++k)
        values.names.push_back(variable_name_from_answer(lines[k].c_str(), ""));
    std::size_t first_observation = 1 + names;
    // a transformed single value is written with the value entered beside it
    if (!pairs && lines.size() > first_observation) {
        float one = 0.0f, two = 0.0f;
        // The first observation line decides for the whole file: "2.5 3.1" sets two columns, "2.5"
        // alone leaves one.
        values.two_columns = scan_two_floats(lines[first_observation].c_str(), one, two) == 2;
    }
    for (std::size_t k = first_observation; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        std::string word = first_word(line.c_str(), 1);
        if (word == "q" || word == "Q") break;
        if (values.first.size() == MAX_OBSERVATIONS) break;
        float one = 0.0f, two = 0.0f;
        if (pairs || values.two_columns) {
            // A line with just one of its two numbers gives 0 for both, so no half-read pair is
            // kept.
            if (scan_two_floats(line.c_str(), one, two) < 2) one = two = 0.0f;
        } else if (scan_float(line.c_str(), one) != RealScan::kValue) {
            one = 0.0f;
        }
        values.first.push_back(one);
        values.second.push_back(two);
    }
    return true;
}

}  // namespace tvx
