// A session's output file read back for the report, record by record, by
// the formats its writers use (console/files/output_records.h). Every value
// is kept as the text the file holds (the padding before it taken off), so
// that the page shows it exactly as the session wrote it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tvx {

struct ProcessDescription {
    std::string values_per_obs;
    std::string moving_option;  // empty for pairs
    std::string ewma_weight;    // empty unless the option is 2 or 3
    std::string startup_value;  // empty unless the option is 1, 2 or 3
    std::string name_one, name_two;
    std::string observation_count;
    std::size_t listed_observations = 0;  // when the data were listed in the file
};

struct VariableStatistics {
    int variable = 1;
    std::string name, count, mean, std_dev, maximum, minimum;
};

enum class FitVerdict { kNotSignificant, kSignificant5, kHighlySignificant1 };

struct KsTest {
    std::string statistic, crit5, crit1;
    FitVerdict verdict = FitVerdict::kNotSignificant;
};

struct RegretFunctionRecord {
    struct Parameter {
        std::string name;     // TARGET, PARM1, PARM2
        std::string meaning;  // as the record words it
        std::string value;
    };
    int code = -1;     // the REGRET Function MENU's code; -1 when the dialogue was abandoned
    std::string kind;  // INVTNORM, ENDPOINT (quadratic), ...
    std::vector<Parameter> parameters;
};

struct GridRow {
    std::string index, obs_freq, cum_freq, fit;
};

struct IndexIteration {
    KsTest test;
    std::string er, observed_er, vr, observed_vr, ee, observed_ee;
};

struct IndexFitRecord {
    std::vector<IndexIteration> iterations;  // none for NONCEXPT
    bool completed = false;                  // false: left before its listing
    std::vector<GridRow> listing;
};

struct CompositeFitRecord {
    std::string group_size, count, expectancy;
    KsTest test;
    std::vector<GridRow> listing;
};

struct GammaIteration {
    std::string number, slope, ee, correlation;
};

struct OrderRow {
    std::string order, observed, quantile;
};

struct GammaFitRecord {
    std::string order_count;
    std::vector<GammaIteration> iterations;
    std::string iteration_count, final_slope, final_ee;
    std::vector<OrderRow> listing;
};

struct ObservationRow {
    std::string exptc, noncf, var1, var2, index;
};

struct CapabilityRecord {
    std::vector<ObservationRow> rows;
};

struct LimitRow {
    std::string index, cum_freq, low95, upr95;
};

struct LimitsRecord {
    std::vector<LimitRow> rows;
};

struct FrequencyRow {
    std::string index, new_freq, new_cumf;
};

struct MonitoringRecord {
    std::vector<FrequencyRow> frequencies;
    std::vector<ObservationRow> rows;
};

using AnalysisRecord =
    std::variant<RegretFunctionRecord, IndexFitRecord, CompositeFitRecord, GammaFitRecord,
                 CapabilityRecord, LimitsRecord, MonitoringRecord>;

// One analysis as the file holds it, with where it stands there.
struct OutputSection {
    AnalysisRecord record;
    std::size_t first_line = 0, last_line = 0;  // 1-based
    std::size_t begin = 0, end = 0;             // its bytes
};

struct SessionOutput {
    ProcessDescription description;
    std::vector<VariableStatistics> statistics;
    std::vector<OutputSection> sections;
    std::size_t lines = 0;
    std::size_t size = 0;  // bytes
};

// Reads the text of an output file. False, with the 1-based line and what
// is wrong with it in `problem`, when a line is not a record that the
// session writes where it stands, when the file ends inside a record, or
// when it ends inside data entry or an analysis: a session writes each
// analysis to its end, so such a file was cut (a killed session, a copy
// made too early) and would be reported wrongly.
bool read_session_output(std::string_view text, SessionOutput& output, std::string& problem);

}  // namespace tvx
