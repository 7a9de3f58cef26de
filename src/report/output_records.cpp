// The output file is read line by line against the records the session
// writes: each line either opens a block (a regret type, a fit, a listing),
// adds a value to the block it stands in, or is a row of a listing. A line
// that is none of these where it stands makes the file unreadable.
#include "report/output_records.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace tvx {
namespace {

using Kind = ReportSection::Kind;

// The row that closes a block of sample statistics. It is compared as a whole line, so its length
// counts too.
constexpr std::string_view kStars =
    "**********************************************************************";

// Strips blanks and tabs only, the same separators that tokens_of splits at; regret_record relies
// on the two agreeing.
std::string trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A number as printf writes one: digits with a sign, a point and an
// exponent, or nan and inf.
bool is_number(std::string_view token) {
    // The length limit keeps an overlong run of digits from passing as a value.
    if (token.empty() || token.size() > 40) return false;
    std::string text(token);
    std::size_t start = text[0] == '-' || text[0] == '+' ? 1 : 0;
    // Only these lower-case spellings pass, with or without a sign. strtod alone would also take
    // "INF" or "infinity", which the test of the next character turns away.
    if (text.compare(start, std::string::npos, "nan") == 0 ||
        text.compare(start, std::string::npos, "inf") == 0)
        return true;
    // The character after the sign must be a digit or a point, so "+-5" and a lone "-" are refused
    // before strtod sees them.
    if (start >= text.size() ||
        !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.'))
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // strtod must have used the whole token: "1e" stops after the 1 and "." converts nothing, so
    // both fail. Hexadecimal forms such as "0x1F" would convert, hence the search for their
    // letters.
    return end == text.c_str() + text.size() && text.find_first_of("xXpP") == std::string::npos;
}

std::vector<std::string> tokens_of(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        tokens.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return tokens;
}

bool all_numbers(const std::vector<std::string>& tokens) {
    // Without this an empty list would pass as a row of numbers, since the loop would find nothing
    // to refuse.
    if (tokens.empty()) return false;
    for (const std::string& token : tokens)
        if (!is_number(token)) return false;
    return true;
}

// substr cuts off at the end of the line, so a line shorter than the prefix compares unequal and
// is not read past its end.
bool starts_with(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// A line as it may be quoted in a message: at most 40 characters, anything
// that is not printable shown as a point.
std::string quoted(std::string_view line) {
    std::string text;
    // Bytes above 126 become points whether char is signed or not: they are either negative, and
    // so below the blank, or not less than 127.
    for (char c : line.substr(0, 40))
        text += c >= ' ' && c < 127 ? c : '.';
    if (line.size() > 40) text += "...";
    return "\"" + text + "\"";
}

// Sorts the lines of one output file into a SessionOutput, one call of take per line, in file
// order. Until the number of historical observations has been read, labelled lines go to
// description_record. After that they enter at summary_record and pass down through regret_record,
// fit_record, gamma_record and listing_record: each keeps the lines it knows and hands the rest
// on, and the last one refuses what is left. What a line may be depends on the last section opened
// and on how far its rows and tables have come.
class Reader {
  public:
    explicit Reader(SessionOutput& output) : out_(output) {}

    // Takes one line; false with the reason when it is not a record here.
    bool take(std::string_view line, std::string& problem);

  private:
    bool description_record(std::string_view line, std::string& problem);
    bool summary_record(std::string_view line, std::string& problem);
    bool regret_record(std::string_view line, std::string& problem);
    bool fit_record(std::string_view line, std::string& problem);
    bool gamma_record(std::string_view line, std::string& problem);
    bool listing_record(std::string_view line, std::string& problem);

    // The value behind a label (the text after its "=" up to a final point
    // of the sentence); false when it is not one number.
    bool value_after(std::string_view line, std::size_t at, std::string& value,
                     std::string& problem) const;
    ReportSection& open_section(Kind kind);
    ReportSection* last(Kind kind);
    // The last section when it is of this kind and its records are still
    // coming (no table of it has begun); null otherwise.
    ReportSection* open_records(Kind kind);
    void start_table(ReportSection& section, std::vector<std::string> columns);
    // The index fit that a test belongs to: the one still being iterated,
    // or a new one.
    ReportSection& index_fit_for_test();
    bool test_record(std::string_view line, ReportSection& section, std::string& problem);

    // Filled in place and not owned, so it must outlive the reader; rows_ and summary_ point into
    // it.
    SessionOutput& out_;
    bool described_ = false;  // the first record has been read
    bool entered_ = false;    // data entry has ended
    // The table that takes the next lines of numbers; null when no listing is open.
    ReportTable* rows_ = nullptr;
    // The statistics block being filled, from its heading up to the row of stars; null outside
    // one.
    VariableSummary* summary_ = nullptr;
};

bool Reader::value_after(std::string_view line, std::size_t at, std::string& value,
                         std::string& problem) const {
    // For "Slope = 1.25." with at just behind the "=", the text becomes "1.25." and then "1.25". A
    // lone "." keeps its point and fails the number test. On failure value is left as it was.
    std::string text = trim(line.substr(at));
    // the point that ends some records' sentence is no part of the number
    if (text.size() > 1 && text.back() == '.') text.pop_back();
    if (!is_number(text)) {
        problem = "the value of " + quoted(line) + " is not a number";
        return false;
    }
    value = text;
    return true;
}

ReportSection& Reader::open_section(Kind kind) {
    out_.sections.push_back({});
    out_.sections.back().kind = kind;
    // Rows that follow must not land in a table of the section before, so the new section has to
    // start a table of its own first.
    rows_ = nullptr;
    return out_.sections.back();
}

// Only the newest section is looked at, so a record can't be added to an older one once another
// has been opened.
ReportSection* Reader::last(Kind kind) {
    if (out_.sections.empty() || out_.sections.back().kind != kind) return nullptr;
    return &out_.sections.back();
}

ReportSection* Reader::open_records(Kind kind) {
    ReportSection* section = last(kind);
    return section != nullptr && section->tables.empty() ? section : nullptr;
}

// The number of columns given here is also the number of values that take demands of each row.
// Once a section has a table, open_records no longer returns it, which is how its records come to
// an end.
void Reader::start_table(ReportSection& section, std::vector<std::string> columns) {
    section.tables.push_back({std::move(columns), {}});
    rows_ = &section.tables.back();
}

bool Reader::take(std::string_view line, std::string& problem) {
    if (trim(line).empty()) {
        rows_ = nullptr;  // a listing ends with an empty line
        return true;
    }
    std::vector<std::string> tokens = tokens_of(line);
    // Lines made only of numbers are settled here, since a listing's row carries no label that the
    // record methods could know it by.
    if (all_numbers(tokens)) {
        if (rows_ != nullptr && tokens.size() == rows_->columns.size()) {
            rows_->rows.push_back(tokens);
            return true;
        }
        // the observations listed while the history was entered
        if (described_ && !entered_ && tokens.size() <= 2) return true;
        problem = "the numbers " + quoted(line) + " stand outside any listing of their width";
        return false;
    }
    // A line of text ends the listing as an empty line does; numbers after it need a new column
    // heading.
    rows_ = nullptr;
    if (!described_ || !entered_) return description_record(line, problem);
    return summary_record(line, problem);
}

// These records carry their label behind the value: "2 ...Number of Data Values per Observation"
// gives the value "2". The first record must open the file and come once, and the last ends the
// description; those between are accepted in any order.
bool Reader::description_record(std::string_view line, std::string& problem) {
    struct Record {
        std::string_view comment, label;
    };
    static constexpr Record kRecords[] = {
        {" ...Number of Data Values per Observation", "Values per observation"},
        {" ...Moving statistics option", "Moving statistics option"},
        {" ...Short-Term-Memory Weight", "Short-term-memory weight"},
        {" ...Start-Up Value (-999=>NONE)", "Start-up value (-999: none)"},
        {" ...Name of Variable Number ONE", "Variable one"},
        {" ...Name of Variable Number TWO", "Variable two"},
        {" ...Number of Historical Observations", "Historical observations"},
    };
    for (const Record& record : kRecords) {
        std::size_t at = line.find(record.comment);
        // The label must end the line, so a line with further text behind it is not taken for the
        // record.
        if (at == std::string_view::npos || at + record.comment.size() != line.size()) continue;
        std::string value = trim(line.substr(0, at));
        bool first = record.label == kRecords[0].label;
        // The two flags are equal in just the two wrong cases: the opening record when one was
        // already read, and another record before it. The message tells them apart by first.
        if (first == described_) {
            problem = first ? "the description record " + quoted(line) + " comes again"
                            : "the file does not begin with the number of values per observation";
            return false;
        }
        // A variable's name may be any text that is not empty; the other records must hold a
        // number.
        bool name = starts_with(record.label, "Variable");
        if (value.empty() || (!name && !is_number(value))) {
            problem = "the record " + quoted(line) + " holds no value";
            return false;
        }
        described_ = true;
        out_.description.push_back({std::string(record.label), value});
        if (first) out_.values_per_obs = value;
        if (record.label == kRecords[1].label) out_.moving_option = value;
        if (name) out_.names.push_back(value);
        if (record.label == kRecords[6].label) {
            out_.observation_count = value;
            // From here on labelled lines go to summary_record, and unlisted lines of one or two
            // numbers are no longer passed over as entered observations.
            entered_ = true;
        }
        return true;
    }
    problem = described_ ? quoted(line) + " is not a record of the process history's description"
                         : "it does not begin with the number of values per observation, as "
                           "every output file does";
    return false;
}

bool Reader::summary_record(std::string_view line, std::string& problem) {
    if (line == "Sample Statistics...") {
        // Two blocks are the limit; a third heading makes the file unreadable.
        if (out_.summaries.size() == 2) {
            problem = "a third block of sample statistics";
            return false;
        }
        out_.summaries.push_back({});
        // Taken again after each push_back, since growth may move the blocks and leave an older
        // pointer dangling.
        summary_ = &out_.summaries.back();
        return true;
    }
    // Stars are accepted with no block open too, where they change nothing.
    if (line == kStars) {
        summary_ = nullptr;
        return true;
    }
    static constexpr std::string_view kLabels[] = {
        "Number of Values    =", "Sample Mean Value   =", "Sample Std.Deviation=",
        "Maximum Var1 Value  =", "Minimum Var1 Value  =", "Maximum Var2 Value  =",
        "Minimum Var2 Value  =",
    };
    // Outside a block these labels are not looked for, so such a line travels on down the chain
    // and is refused at its end.
    if (summary_ != nullptr) {
        for (std::string_view prefix : {"Variable One Name   =", "Variable Two Name   ="}) {
            if (starts_with(line, prefix)) {
                summary_->name = trim(line.substr(std::string_view(prefix).size()));
                return true;
            }
        }
        for (std::string_view label : kLabels) {
            if (!starts_with(line, label)) continue;
            std::string value;
            if (!value_after(line, label.size(), value, problem)) return false;
            // The "=" and the padding before it are dropped, so "Number of Values    =" is stored
            // as "Number of Values".
            summary_->fields.push_back({trim(label.substr(0, label.size() - 1)), value});
            return true;
        }
    }
    return regret_record(line, problem);
}

bool Reader::regret_record(std::string_view line, std::string& problem) {
    if (starts_with(line, "Regret Type:")) {
        // 12 is the length of "Regret Type:"; the rest of the line names the kind.
        open_section(Kind::kRegretFunction).name = trim(line.substr(12));
        return true;
    }
    if (starts_with(line, "TARGET") || starts_with(line, "PARM1") || starts_with(line, "PARM2")) {
        ReportSection* regret = last(Kind::kRegretFunction);
        // The last "=" is the one before the value, so a label may itself contain another.
        std::size_t equals = line.rfind('=');
        if (regret == nullptr || equals == std::string_view::npos) {
            problem = quoted(line) + " stands outside a regret type record";
            return false;
        }
        // Only the first word behind the "=" has to be a number. Any words after it are a note,
        // which is moved to the label: "PARM1 = 2.5 half-width" becomes the label "PARM1
        // half-width" with the value "2.5".
        std::vector<std::string> after = tokens_of(line.substr(equals + 1));
        if (after.empty() || !is_number(after[0])) {
            problem = "the value of " + quoted(line) + " is not a number";
            return false;
        }
        std::string label = trim(line.substr(0, equals));
        std::string note = trim(line.substr(equals + 1));
        // The trimmed note begins with that same first word, so cutting off its length leaves just
        // the remark.
        note = trim(std::string_view(note).substr(after[0].size()));
        if (!note.empty()) label += " " + note;
        regret->fields.push_back({label, after[0]});
        return true;
    }
    return fit_record(line, problem);
}

ReportSection& Reader::index_fit_for_test() {
    // A fit whose table has begun is finished, so the next test opens a new section instead of
    // adding an iteration to it.
    if (ReportSection* fit = open_records(Kind::kIndexFit)) return *fit;
    ReportSection& section = open_section(Kind::kIndexFit);
    // A full row has eleven cells: the iteration number, four from test_record, and three pairs of
    // objective and observed value from fit_record. Cells are only appended, so this order must
    // match the order in which the lines are taken.
    section.iterations.columns = {"Iteration",         "Kolmogorov-Smirnov Statistic",
                                  "5% Critical Value", "1% Critical Value",
                                  "Verdict",           "EXPREGRET objective",
                                  "observed",          "VARREGRET objective",
                                  "observed",          "EQUIV.EXPECTANCY",
                                  "observed"};
    return section;
}

// The lines of a Kolmogorov-Smirnov test: its statistic, critical values
// and verdict, for an index fit's iteration or a composite fit.
bool Reader::test_record(std::string_view line, ReportSection& section, std::string& problem) {
    bool composite = section.kind == Kind::kCompositeFit;
    // The iteration being filled, or null when there is none yet; a composite fit has no
    // iterations and keeps its results as fields.
    std::vector<std::string>* row =
        composite || section.iterations.rows.empty() ? nullptr : &section.iterations.rows.back();
    // Captures row by reference, so it follows when the statistic below starts a new row. For an
    // index fit row must not be null when it is called, which the size checks ensure.
    auto add = [&](const std::string& label, const std::string& value) {
        if (composite)
            section.fields.push_back({label, value});
        else
            row->push_back(value);
    };
    if (starts_with(line, "Kolmogorov-Smirnov Statistic =")) {
        std::string value;
        if (!value_after(line, 30, value, problem)) return false;
        if (!composite) {
            // The file gives no number for these iterations, so they are counted: the first row
            // starts with "1", the next with "2".
            section.iterations.rows.push_back({std::to_string(section.iterations.rows.size() + 1)});
            row = &section.iterations.rows.back();
        }
        add("Kolmogorov-Smirnov Statistic", value);
        return true;
    }
    std::size_t expected = composite ? 0 : 2;  // cells of the row before this line
    if (starts_with(line, "5% Critical Value =")) {
        std::size_t semicolon = line.find("; 1% Critical Value =");
        std::string five, one;
        if (semicolon == std::string_view::npos) {
            problem = quoted(line) + " is not a pair of critical values";
            return false;
        }
        // The first value is read from the part before the semicolon, as the rest of the line
        // would spoil the number. 19 and 21 are the lengths of the two labels.
        if (!value_after(line.substr(0, semicolon), 19, five, problem) ||
            !value_after(line, semicolon + 21, one, problem))
            return false;
        // The row must hold exactly its number and the statistic, so critical values that are
        // repeated or come too early are refused.
        if (!composite && (row == nullptr || row->size() != expected)) {
            problem = quoted(line) + " stands outside a test";
            return false;
        }
        add("5% Critical Value", five);
        add("1% Critical Value", one);
        return true;
    }
    // A verdict needs four cells before it: number, statistic and both critical values.
    if (!composite && (row == nullptr || row->size() != 4)) {
        problem = quoted(line) + " stands outside a test";
        return false;
    }
    add("Verdict", std::string(line));
    return true;
}

bool Reader::fit_record(std::string_view line, std::string& problem) {
    // Matched as whole lines, letter for letter, so each text must stay spelled as it stands in
    // the file.
    static constexpr std::string_view kVerdicts[] = {
        "Distribution is not significantly different from the fitted Poisson.",
        "Cpmposite distribution is not significantly different from the fitted Poisson.",
        "Lack-of-Fit is Significant, 5% Critical Level.",
        "Lack-of-Fit is Highly Significant, 1% Critical Level.",
    };
    bool verdict = false;
    for (std::string_view text : kVerdicts)
        verdict = verdict || line == text;
    bool test = verdict || starts_with(line, "Kolmogorov-Smirnov Statistic =") ||
                starts_with(line, "5% Critical Value =");
    if (test) {
        // While a composite fit still takes records it has first claim on test lines, because the
        // same wording serves both kinds of fit.
        if (ReportSection* composite = open_records(Kind::kCompositeFit))
            return test_record(line, *composite, problem);
        // Only the statistic may open an index fit. Critical values and verdicts continue a test,
        // so without an open fit they are refused below.
        if (starts_with(line, "Kolmogorov-Smirnov Statistic ="))
            return test_record(line, index_fit_for_test(), problem);
        ReportSection* fit = open_records(Kind::kIndexFit);
        if (fit == nullptr) {
            problem = quoted(line) + " stands outside a test";
            return false;
        }
        return test_record(line, *fit, problem);
    }
    static constexpr std::string_view kObjectives[] = {
        "EXPREGRET objective =",
        "VARREGRET objective =",
        "EQUIV.EXPECTANCY  =",
    };
    for (std::size_t k = 0; k < 3; ++k) {
        if (!starts_with(line, kObjectives[k])) continue;
        ReportSection* fit = last(Kind::kIndexFit);
        std::size_t observed = line.find("...observed =");
        std::string objective, seen;
        // The expected size keeps the three lines in order: 5 cells before EXPREGRET, 7 before
        // VARREGRET and 9 before EQUIV.EXPECTANCY. Each adds two.
        if (fit == nullptr || fit->iterations.rows.empty() ||
            fit->iterations.rows.back().size() != 5 + 2 * k || observed == std::string_view::npos) {
            problem = quoted(line) + " stands outside a regret index fit";
            return false;
        }
        // The line is cut before "...observed =" so that the objective stands alone; 13 is the
        // length of that mark.
        if (!value_after(line.substr(0, observed), kObjectives[k].size(), objective, problem) ||
            !value_after(line, observed + 13, seen, problem))
            return false;
        fit->iterations.rows.back().push_back(objective);
        fit->iterations.rows.back().push_back(seen);
        return true;
    }
    if (line == "Lack-of-Fit to a Poisson...") {
        // After the iterations this heading joins the fit they belong to; a new section is opened
        // only when no index fit is still taking records.
        if (open_records(Kind::kIndexFit) == nullptr) open_section(Kind::kIndexFit);
        return true;
    }
    if (line == "Index,  ObsFreq,  CumFreq, and Poisson Fit...") {
        ReportSection* fit = open_records(Kind::kIndexFit);
        if (fit == nullptr) {
            problem = quoted(line) + " stands outside a regret index fit";
            return false;
        }
        start_table(*fit, {"Index", "ObsFreq", "CumFreq", "Poisson Fit"});
        return true;
    }
    if (line == "Composite Poisson Lack-of-Fit...") {
        // Opened without condition, so the test lines that follow go to this fit and not to the
        // index fit before it.
        open_section(Kind::kCompositeFit);
        return true;
    }
    static constexpr std::string_view kComposite[] = {
        "Number of Regrets per Composite  =",
        "Number of Composite Observations =",
        "Composite Equivalent Expectancy =",
    };
    for (std::string_view label : kComposite) {
        if (!starts_with(line, label)) continue;
        ReportSection* composite = open_records(Kind::kCompositeFit);
        std::string value;
        if (composite == nullptr) {
            problem = quoted(line) + " stands outside a composite fit";
            return false;
        }
        if (!value_after(line, label.size(), value, problem)) return false;
        composite->fields.push_back({trim(label.substr(0, label.size() - 1)), value});
        return true;
    }
    if (line == "Index,  ObsFreq,  CumFreq, and Composite Fit...") {
        ReportSection* composite = open_records(Kind::kCompositeFit);
        if (composite == nullptr) {
            problem = quoted(line) + " stands outside a composite fit";
            return false;
        }
        start_table(*composite, {"Index", "ObsFreq", "CumFreq", "Composite Fit"});
        return true;
    }
    return gamma_record(line, problem);
}

bool Reader::gamma_record(std::string_view line, std::string& problem) {
    if (line == "Gamma Lack-of-Fit...") {
        // The iteration columns are set at once, since each gamma fit begins with this heading.
        // The cells are appended by the labels below.
        open_section(Kind::kGammaFit).iterations.columns = {
            "Iteration", "Slope", "Equivalent Expectancy", "Multiple Correlation"};
        return true;
    }
    // May be null here. That is a fault only once a line proves to be a gamma record; other lines
    // still have to reach listing_record.
    ReportSection* gamma = open_records(Kind::kGammaFit);
    struct Label {
        std::string_view prefix;
        int place;  // 0 the order statistics, 1-4 an iteration's cell, 5 the closing values
    };
    static constexpr Label kLabels[] = {
        {"Number of smallest Regret Order Statistics =", 0},
        {"Iteration =", 1},
        {"Slope =", 2},
        {"Equivalent Expectancy =", 3},
        {"Multiple Correlation =", 4},
        {"Number of Iterations =", 5},
        {"Final Slope =", 5},
        {"Final Equivalent Expectancy =", 5},
    };
    // Labels are compared at the start of the line, so "Final Slope =" is not mistaken for "Slope
    // =" and the order of the table does not matter.
    for (const Label& label : kLabels) {
        if (!starts_with(line, label.prefix)) continue;
        std::string value;
        if (gamma == nullptr) {
            problem = quoted(line) + " stands outside a gamma fit";
            return false;
        }
        if (!value_after(line, label.prefix.size(), value, problem)) return false;
        std::string name = trim(label.prefix.substr(0, label.prefix.size() - 1));
        std::vector<std::vector<std::string>>& rows = gamma->iterations.rows;
        if (label.place == 0) {
            gamma->fields.push_back({name, value});
        } else if (label.place == 1) {
            // Here the file gives the iteration its number, unlike the index fit, where the rows
            // are counted.
            rows.push_back({value});
        } else if (label.place == 5) {
            gamma->closing.push_back({name, value});
        } else if (rows.empty() ||
                   rows.back().size() != static_cast<std::size_t>(label.place - 1)) {
            problem = quoted(line) + " stands outside a gamma fit's iteration";
            return false;
        } else {
            // The row already holds place - 1 cells: the slope needs 1 before it, the expectancy 2
            // and the correlation 3. A value that is skipped or repeated is therefore refused and
            // never slips into the wrong column.
            rows.back().push_back(value);
        }
        return true;
    }
    if (line == "Order,  Observed  and Gamma Quantile...") {
        if (gamma == nullptr) {
            problem = quoted(line) + " stands outside a gamma fit";
            return false;
        }
        start_table(*gamma, {"Order", "Observed", "Gamma Quantile"});
        return true;
    }
    return listing_record(line, problem);
}

// The end of the chain: headings that open the remaining sections, and the column lines that start
// their tables. What is not recognised here is refused.
bool Reader::listing_record(std::string_view line, std::string& problem) {
    if (line == "Process Capability Calculations...") {
        open_section(Kind::kCapability);
        return true;
    }
    if (line == "CC Confidence Calculations...") {
        open_section(Kind::kLimits);
        return true;
    }
    if (line == "Monitoring Frequencies...") {
        open_section(Kind::kMonitoring);
        return true;
    }
    if (line == "Capability Monitoring Calculations...") {
        // This heading opens no section of its own. It must come after the frequency table, and
        // the table that follows becomes the second one of the same monitoring section.
        ReportSection* monitoring = last(Kind::kMonitoring);
        if (monitoring == nullptr || monitoring->tables.size() != 1) {
            problem = quoted(line) + " does not follow the monitoring frequencies";
            return false;
        }
        return true;
    }
    struct Header {
        std::string_view line;
        Kind kind;
        // How many tables the section must already have for this column line to be valid.
        std::size_t tables_before;
        std::vector<std::string> columns;
    };
    // The first two entries have the same text; the last section's kind decides between them.
    // Under capability it starts the first table, under monitoring the second.
    static const Header kHeaders[] = {
        {" exptc  noncf  var1   var2   index",
         Kind::kCapability,
         0,
         {"exptc", "noncf", "var1", "var2", "index"}},
        {" exptc  noncf  var1   var2   index",
         Kind::kMonitoring,
         1,
         {"exptc", "noncf", "var1", "var2", "index"}},
        {" index  cumfreq  low95   upr95",
         Kind::kLimits,
         0,
         {"index", "cumfreq", "low95", "upr95"}},
        {" Index, NewFreq,  NewCumf", Kind::kMonitoring, 0, {"Index", "NewFreq", "NewCumf"}},
    };
    for (const Header& header : kHeaders) {
        if (line != header.line) continue;
        ReportSection* section = last(header.kind);
        // Goes on instead of failing, because a later entry with the same text may still fit.
        if (section == nullptr || section->tables.size() != header.tables_before) continue;
        start_table(*section, header.columns);
        return true;
    }
    problem = quoted(line) + " is not a record that a TolVanex session writes there";
    return false;
}

}  // namespace

// Feeds the text to a Reader line by line and stops at the first one refused, with its number
// counted from 1 in the message. The output is emptied at the start, but after a failure it holds
// what was read up to that line, so it should be used only when the result is true.
bool read_session_output(std::string_view text, SessionOutput& output, std::string& problem) {
    output = {};
    Reader reader(output);
    std::size_t number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // Removed before the check below, which would otherwise refuse each line of a file with CR
        // LF endings.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        for (char c : line) {
            // The cast makes bytes from 128 up large instead of negative, so accented letters in
            // names pass and only control characters other than the tab are refused.
            if (static_cast<unsigned char>(c) < ' ' && c != '\t') {
                problem = "line " + std::to_string(number) + " holds bytes that are not text";
                return false;
            }
        }
        std::string reason;
        if (!reader.take(line, reason)) {
            problem = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    // Reached with nothing described only when the text is empty or all its lines are blank, since
    // a line with anything else would have been refused or recorded.
    if (output.description.empty()) {
        problem = "it holds no record of a session";
        return false;
    }
    return true;
}

}  // namespace tvx
