/*
 * Reads a history file's text into columns of numbers and decides whether that history belongs to
 * a given output file. read_history_values splits the text with lines_of and fills a
 * HistoryValues; history_mismatch then turns this into the stored variables through stored_values,
 * summarises them and compares the results, as printed text, with what the output file holds. The
 * calls go in that order, since the second needs the columns the first fills. No state is kept
 * between them: results go back through the reference parameters.
 */
#include "report/history_values.h"

#include "console/answers/answer_scan.h"
#include "console/answers/history_answers.h"
#include "console/files/output_records.h"
#include "model/process_history.h"
#include "report/grid_curves.h"
#include "report/session_output.h"
#include "stats/moving_statistics.h"
#include "stats/summary_statistics.h"

namespace tvx {
namespace {

// A line end closes a line rather than opening another, so "a\n" gives one line, while the blank
// line in "a\n\nb" is kept as an empty string and the lines after it keep their places. One
// carriage return before the line end is dropped.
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

// A value as the record of `format` prints it, without its padding.
template <typename Value>
std::string printed(const RecordFormat<Value>& record, Value value) {
    // The value is formatted and then read back through the same record, so that a comparison with
    // the output file's text is made after the same rounding. When the match yields no value the
    // result is empty.
    std::string text = record(value);
    std::size_t length = 0;
    std::vector<std::string> values;
    match_record(record.format(), text, length, values);
    return values.empty() ? "" : values.front();
}

StoredValues stored_values(const HistoryValues& history, const ProcessDescription& description) {
    StoredValues stored;
    // A file without the option has an empty string here, which atoi reads as 0, so it takes the
    // untransformed branch below.
    int option = std::atoi(description.moving_option.c_str());
    if (history.values_per_obs == 2 || option <= 0) {
        stored.var1 = history.first;
        stored.var2 = history.second;
        return stored;
    }
    // data entry takes the value entered and transforms it
    const std::vector<float>& entered = history.two_columns ? history.second : history.first;
    double weight = description.ewma_weight.empty()
                        ? 1.0
                        : settled_ewma_weight(number_of(description.ewma_weight));
    double startup =
        description.startup_value.empty() ? kNoStartupValue : number_of(description.startup_value);
    bool has_startup = startup != kNoStartupValue;
    double previous = 0.0;
    for (float x : entered) {
        // var1 stays empty until a value is stored, so the start-up work is done here. Without a
        // start-up value, 5, 7, 6 store two observations: 5 becomes the start-up and is skipped,
        // then 7 enters this block again and finds 5 as previous. With a start-up value the same
        // three store three.
        if (stored.var1.empty()) {
            if (!has_startup) {
                startup = x;  // the first observation is used for the start-up
                has_startup = true;
                continue;
            }
            previous = startup;
        }
        double value = moving_statistic(option, x, weight, 1.0 - weight, previous);
        // The statistic is worked out in double and narrowed to float as it is stored. The value
        // entered goes beside it, so both variables keep equal lengths.
        stored.var1.push_back(static_cast<float>(value));
        stored.var2.push_back(x);
    }
    return stored;
}

}  // namespace

std::string history_mismatch(const HistoryValues& history, const SessionOutput& output,
                             StoredValues& stored) {
    const ProcessDescription& description = output.description;
    if (std::to_string(history.values_per_obs) != description.values_per_obs)
        return "it holds " + std::to_string(history.values_per_obs) +
               " values an observation where the output file has " + description.values_per_obs;
    // From here on stored is filled even when a later check fails, so its contents stand for a
    // match only together with an empty return.
    stored = stored_values(history, description);
    // The output file's count is kept as text, so the comparison is between texts; an empty count
    // there differs from any history.
    std::string count = std::to_string(stored.var1.size());
    if (count != description.observation_count)
        return "it gives " + count + " observations where the output file counts " +
               description.observation_count;
    for (const VariableStatistics& block : output.statistics) {
        const std::vector<float>& values = block.variable == 1 ? stored.var1 : stored.var2;
        SummaryStats stats = summarise(values);
        bool one = block.variable == 1;
        struct Check {
            const char* what;
            std::string history, file;
        };
        // The maximum and minimum have a record for each variable, while the mean and standard
        // deviation use one for both. The first check that differs ends the comparison.
        const Check checks[] = {
            {"mean", printed(kStatisticsMeanRecord, stats.mean), block.mean},
            {"standard deviation", printed(kStatisticsStdDevRecord, stats.std_dev), block.std_dev},
            {"maximum",
             printed(one ? kStatisticsMaximumOneRecord : kStatisticsMaximumTwoRecord,
                     stats.maximum),
             block.maximum},
            {"minimum",
             printed(one ? kStatisticsMinimumOneRecord : kStatisticsMinimumTwoRecord,
                     stats.minimum),
             block.minimum},
        };
        for (const Check& check : checks)
            if (check.history != check.file)
                return "the " + std::string(check.what) + " of its values of " + block.name +
                       " is " + check.history + " where the output file has " + check.file;
    }
    return "";
}

bool read_history_values(std::string_view text, HistoryValues& values, std::string& problem) {
    values = {};
    // The scanners below take C strings, which end at a zero byte, so a line holding one would be
    // cut short unnoticed.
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
    // With pairs the names are at indexes 1 and 2 and the observations start at 3; with single
    // values they start at 2.
    std::size_t first_observation = 1 + names;
    // a transformed single value is written with the value entered beside it
    if (!pairs && lines.size() > first_observation) {
        // The first observation line alone settles the layout for the whole file. For pairs
        // two_columns stays false, and stored_values returns on the count of 2 before it looks at
        // it.
        float one = 0.0f, two = 0.0f;
        values.two_columns = scan_two_floats(lines[first_observation].c_str(), one, two) == 2;
    }
    for (std::size_t k = first_observation; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        std::string word = first_word(line.c_str(), 1);
        if (word == "q" || word == "Q") break;
        // Lines past the limit are left unread, and the file still counts as read.
        if (values.first.size() == MAX_OBSERVATIONS) break;
        float one = 0.0f, two = 0.0f;
        if (pairs || values.two_columns) {
            // A line short of two numbers counts as 0 in both columns; the scan may already have
            // set the first, so both are reset.
            if (scan_two_floats(line.c_str(), one, two) < 2) one = two = 0.0f;
        } else if (scan_float(line.c_str(), one) != RealScan::kValue) {
            one = 0.0f;
        }
        // Both columns grow together; for a plain single value the second receives 0.
        values.first.push_back(one);
        values.second.push_back(two);
    }
    return true;
}

}  // namespace tvx
