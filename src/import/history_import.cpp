/*
 * Builds the text of a history in memory: header records, then one record per observation, in
 * input order. With a moving option the state set up from the answers carries over from each value
 * to the next, so order matters. The start-up test decides both how many values are taken and how
 * the first is recorded, which keeps the two in step.
 */
#include "import/history_import.h"

#include <algorithm>

#include "console/files/history_records.h"
#include "model/process_history.h"
#include "stats/moving_statistics.h"

namespace tvx {

bool first_value_starts_up(const HistoryAnswers& answers) {
    return answers.values_per_obs == 1 && answers.moving_option > 0 &&
           answers.startup_value == kNoStartupValue;
}

std::size_t values_taken(const HistoryAnswers& answers) {
    return MAX_OBSERVATIONS + (first_value_starts_up(answers) ? 1 : 0);
}

HistoryText history_text(const HistoryAnswers& answers, const std::vector<Measurement>& values) {
    HistoryText result;
    std::string& text = result.text;
    bool pairs = answers.values_per_obs == 2;
    // Pairs carry no moving statistics, whatever option the answers hold.
    int option = pairs ? kNoMovingStatistics : answers.moving_option;
    // the moving statistics as data entry carries them
    ProcessHistory state;
    state.moving_option = option;
    state.ewma_weight = settled_ewma_weight(answers.ewma_weight);
    state.ewma_complement = 1.0 - state.ewma_weight;
    state.ms_previous = answers.startup_value;  // the start-up value stands before the first
    bool consume_first = first_value_starts_up(answers);
    bool both = observation_records_both(answers.values_per_obs, option);

    text += values_per_obs_record(answers.values_per_obs);
    text += variable_name_record(1, answers.variable_one_name);
    if (pairs) text += variable_name_record(2, answers.variable_two_name);

    std::size_t count = std::min(values.size(), values_taken(answers));
    for (std::size_t i = 0; i < count; ++i) {
        float first = values[i].values[0];
        float second = pairs ? values[i].values[1] : 0.0f;
        for (int k = 0; k < (pairs ? 2 : 1); ++k) {
            float value = values[i].values[k];
            // The first value sets both ends; starting from the zeros in low, 5 and 7 would give a
            // low of 0.
            result.low[k] = i == 0 ? value : std::min(result.low[k], value);
            result.high[k] = i == 0 ? value : std::max(result.high[k], value);
        }
        if (option != kNoMovingStatistics) {
            second = first;  // the raw value
            if (i == 0 && consume_first) {
                state.ms_previous = first;  // recorded untransformed, as data entry records it
            } else if (!next_moving_statistic(state, second, first)) {
                result.out_of_range = i;
                // The text ends here without a quit record, while low and high already include
                // this value.
                return result;
            }
        }
        text += observation_record(first, second, both);
    }
    // With a consumed first value the limit is 1201, so 1200 values still get the quit record.
    if (count < values_taken(answers)) text += quit_record(kImportQuitAnswer);
    return result;
}

}  // namespace tvx
