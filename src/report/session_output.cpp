// The output file is read as the sequence of records the session writes:
// the description and data entry, the summary's blocks, then one analysis
// after another, each from the record that begins it to the one that ends
// it. Each record is recognised by its format in the catalogue that the
// writers use, and its values are taken into named fields.
#include "report/session_output.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "console/files/output_records.h"

namespace tvx {
namespace {

// A monitoring run takes at most 401 new values.
constexpr std::size_t kMostNewValues = 401;

// A line as it may be quoted in a message: at most 40 characters, anything
// that is not printable shown as a point.
std::string quoted(std::string_view line) {
    std::string text;
    for (char c : line.substr(0, 40))
        text += c >= ' ' && c < 127 ? c : '.';
    if (line.size() > 40) text += "...";
    return "\"" + text + "\"";
}

// Strips spaces, points and equals signs from both ends but keeps those inside: "PARM1  = " gives
// "PARM1". Text made of nothing else gives an empty string.
std::string trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(" .=");
    if (first == std::string_view::npos) return "";
    std::size_t last = text.find_last_not_of(" .=");
    return std::string(text.substr(first, last - first + 1));
}

// TARGET, PARM1 or PARM2 and what the record says of it, from its format:
// "\nPARM1  = %9.4lf ... -1 for LEFT; +1 for RIGHT" gives PARM1 and
// "-1 for LEFT; +1 for RIGHT".
void parameter_words(const char* format, std::string& name, std::string& meaning) {
    // The format must hold an equals sign and, after it, a conversion that ends in f, g or d; the
    // positions found below are used without a test.
    std::string_view text(format);
    text.remove_prefix(text.find_first_not_of('\n'));
    std::size_t equals = text.find('=');
    name = trim(text.substr(0, equals));
    std::string rest(text.substr(equals + 1));
    std::size_t conversion = rest.find('%');
    std::size_t after = rest.find_first_of("fgd", conversion);
    // Cuts out the conversion alone. In the example above, "%9.4lf" runs from position 1 to 6 of
    // the rest, so six characters go and trim then removes the points before "-1 for LEFT".
    rest.erase(conversion, after - conversion + 1);
    meaning = trim(rest);
    // "Lower Bound =  " and "... -1 for LEFT": the words alone
    std::size_t dots = meaning.find("...");
    if (dots != std::string::npos) meaning = trim(meaning.substr(dots + 3));
}

// Reads forward through one text with a single position, at_, which moves only when a whole record
// has been taken. The reading methods return false once the file cannot be what they expect,
// normally with the reason already in problem_; regret_function has a second meaning for false.
// The object keeps a view of the text, which must outlive it.
class OutputReader {
  public:
    explicit OutputReader(std::string_view text) : text_(text) {}

    bool read(SessionOutput& output, std::string& problem);

  private:
    // Takes the record that stands here into `values`, moving past it.
    bool take(const char* format, std::initializer_list<std::string*> values = {});
    template <typename... Values>
    bool take(const RecordFormat<Values...>& record,
              std::initializer_list<std::string*> values = {}) {
        return take(record.format(), values);
    }
    template <typename... Values>
    bool expect(const RecordFormat<Values...>& record, const char* what,
                std::initializer_list<std::string*> values = {}) {
        // The words in what complete the failure message, so they name the record that was due.
        return take(record.format(), values) || fail(what);
    }
    bool at_end() const { return at_ == text_.size(); }
    // Whether the record stands here, without taking it.
    RecordMatch peek(const char* format);
    // The values are kept as the text found in the file; this turns one into a number where the
    // reading depends on it. Text without a number gives 0.
    int count_of(const std::string& value) const { return std::atoi(value.c_str()); }

    // Records why the file cannot be read here; always false.
    bool fail(const std::string& what);
    std::size_t line_at(std::size_t at) const;

    bool description();
    bool statistics();
    bool section();
    bool regret_function(RegretFunctionRecord& record);
    bool ks_test(KsTest& test, const RecordFormat<>& not_significant);
    bool index_fit(IndexFitRecord& record);
    bool grid_listing(std::vector<GridRow>& rows, const char* what);
    bool composite_fit(CompositeFitRecord& record);
    bool gamma_fit(GammaFitRecord& record);
    bool observation_rows(std::vector<ObservationRow>& rows,
                          const RecordFormat<double, double, double, double, double>& row,
                          std::size_t most);
    std::size_t observation_count() const {
        // A negative count becomes 0 first; converted directly it would turn into a huge unsigned
        // number and the listings would wait for rows without end.
        return static_cast<std::size_t>(std::max(0, count_of(out_->description.observation_count)));
    }
    bool capability(CapabilityRecord& record);
    bool limits(LimitsRecord& record);
    bool monitoring(MonitoringRecord& record);

    std::string_view text_;
    std::size_t at_ = 0;
    // Belongs to the current position: a record cut short sets it, and taking a whole record
    // clears it as the position moves. That lets fail tell a truncated file from a wrong record.
    bool cut_ = false;  // a record tried here stops at the end of the text
    SessionOutput* out_ = nullptr;
    std::string problem_;
    const char* section_ = nullptr;  // the analysis being read, for the messages
    std::size_t section_line_ = 0;
};

// A failed try changes neither the position nor the values, so callers can try one format after
// another at the same place. At the end of the text it fails without setting cut_, since no record
// has been started there.
bool OutputReader::take(const char* format, std::initializer_list<std::string*> values) {
    if (at_end()) return false;
    std::size_t length = 0;
    std::vector<std::string> found;
    RecordMatch match = match_record(format, text_.substr(at_), length, found);
    if (match == RecordMatch::kCutShort) cut_ = true;
    if (match != RecordMatch::kWhole) return false;
    std::size_t k = 0;
    for (std::string* value : values)
        if (value != nullptr && k < found.size()) *value = found[k++];
    at_ += length;
    // Another format tried here earlier may have been cut short; the whole match shows that it was
    // simply not the record.
    cut_ = false;
    return true;
}

std::size_t OutputReader::line_at(std::size_t at) const {
    return static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + at, '\n')) + 1;
}

// Finds the line to quote, then picks one of four messages from cut_ and the position. Callers
// pass the record that was due.
bool OutputReader::fail(const std::string& what) {
    // the line of the first text after the line ends that begin a record
    std::size_t at = at_;
    while (at < text_.size() && text_[at] == '\n')
        ++at;
    // With nothing but line ends left, step back to the last character so that the last line of
    // text is quoted: for "a\nb\n" at offset 4 this gives offset 3, the search before it finds the
    // line end at 1, and the line is "b".
    if (at == text_.size()) at = text_.empty() ? 0 : text_.size() - 1;
    std::size_t begin = at == 0 ? std::string_view::npos : text_.rfind('\n', at - 1);
    begin = begin == std::string_view::npos ? 0 : begin + 1;
    std::size_t end = text_.find('\n', begin);
    std::string_view line = text_.substr(begin, end == std::string_view::npos ? end : end - begin);
    std::string where = "line " + std::to_string(line_at(begin)) + ": ";
    std::string inside = section_ == nullptr
                             ? ""
                             : std::string("the ") + section_ + " that begins at line " +
                                   std::to_string(section_line_);
    const char* stopped =
        ": the session was stopped while it wrote, or the file was copied too early";
    bool only_line_ends = text_.substr(at_).find_first_not_of('\n') == std::string_view::npos;
    // Only line ends of the unfinished record are there, so the quoted line is the one before it;
    // in the next case the line shows part of the record itself.
    if (cut_ && only_line_ends) {
        problem_ = where + "the file ends in the middle of the record after " + quoted(line) +
                   (inside.empty() ? "" : ", inside " + inside) + stopped;
    } else if (cut_) {
        // The record has begun to show its own text, so that piece is quoted.
        problem_ = where + "the file ends in the middle of a record (" + quoted(line) + ")" +
                   (inside.empty() ? "" : " of " + inside) + stopped;
    } else if (at_end()) {
        // The text stops cleanly between two records.
        problem_ = where + "the file ends " + (inside.empty() ? "" : "inside " + inside + ", ") +
                   "before " + what + stopped;
    } else {
        problem_ = where + quoted(line) +
                   " is not a record that a TolVanex session writes there (" + what +
                   (inside.empty() ? "" : " of " + inside) + " was to come)";
    }
    return false;
}

RecordMatch OutputReader::peek(const char* format) {
    if (at_end()) return RecordMatch::kOther;
    std::size_t length = 0;
    std::vector<std::string> values;
    RecordMatch match = match_record(format, text_.substr(at_), length, values);
    // Kept even though nothing is taken, so that a later failure at this place is still reported
    // as a file that ends too early.
    if (match == RecordMatch::kCutShort) cut_ = true;
    return match;
}

// Earlier answers decide which records follow. With one value per observation and option 2, the
// weight, the start-up value and one name come next; with two values there is no option, and both
// names follow.
bool OutputReader::description() {
    ProcessDescription& d = out_->description;
    if (!take(kValuesPerObsRecord, {&d.values_per_obs}))
        return fail("the number of values per observation, with which every output file begins");
    int per_obs = count_of(d.values_per_obs);
    int option = 0;
    if (per_obs == 1) {
        if (!expect(kMovingOptionRecord, "the moving statistics option", {&d.moving_option}))
            return false;
        option = count_of(d.moving_option);
        if ((option == 2 || option == 3) &&
            !expect(kEwmaWeightRecord, "the short-term-memory weight", {&d.ewma_weight}))
            return false;
        if (option >= 1 && option <= 3 &&
            !expect(kStartupValueRecord, "the start-up value", {&d.startup_value}))
            return false;
    }
    if (!expect(kVariableOneRecord, "the name of variable one", {&d.name_one})) return false;
    if (per_obs == 2 && !expect(kVariableTwoRecord, "the name of variable two", {&d.name_two}))
        return false;
    bool both = observation_records_both(per_obs, option);
    std::string first, second;
    // The observations are only counted; their values are dropped. The loop stops at the first
    // record of another kind, which has to be the count that ends data entry.
    while (both ? take(kObservationPairRecord, {&first, &second})
                : take(kObservationRecord, {&first}))
        ++d.listed_observations;
    return expect(kObservationCountRecord,
                  "the number of historical observations that ends data entry",
                  {&d.observation_count});
}

bool OutputReader::statistics() {
    // There may be no block, one or two. Variable one can only come before variable two, and
    // neither may come twice, so a third block is refused at its name.
    while (take(kStatisticsRecord)) {
        VariableStatistics s;
        auto read = [this](int variable) {
            for (const VariableStatistics& block : out_->statistics)
                if (block.variable == variable) return true;
            return false;
        };
        // a variable whose values do not spread has no block
        if (!read(1) && !read(2) && take(kStatisticsNameOneRecord, {&s.name})) {
            s.variable = 1;
        } else if (!read(2) && take(kStatisticsNameTwoRecord, {&s.name})) {
            s.variable = 2;
        } else {
            return fail("the name of the variable of these sample statistics");
        }
        bool whole = expect(kStatisticsCountRecord, "the number of values", {&s.count}) &&
                     expect(kStatisticsMeanRecord, "the mean", {&s.mean}) &&
                     expect(kStatisticsStdDevRecord, "the standard deviation", {&s.std_dev});
        if (!whole) return false;
        // The maximum and minimum records differ between the variables, so the name found above
        // decides which pair is due.
        whole = s.variable == 1
                    ? expect(kStatisticsMaximumOneRecord, "the maximum", {&s.maximum}) &&
                          expect(kStatisticsMinimumOneRecord, "the minimum", {&s.minimum})
                    : expect(kStatisticsMaximumTwoRecord, "the maximum", {&s.maximum}) &&
                          expect(kStatisticsMinimumTwoRecord, "the minimum", {&s.minimum});
        if (!whole || !expect(kStatisticsEndRecord, "the line of stars that ends the block"))
            return false;
        out_->statistics.push_back(s);
    }
    return true;
}

// False has two meanings, which section tells apart by section_: still null when no kind of regret
// function begins here and nothing was taken, set when one began but stopped short and the problem
// is recorded.
bool OutputReader::regret_function(RegretFunctionRecord& record) {
    for (const RegretTypeRecord& type : regret_type_records()) {
        if (!take(type.type_line)) continue;
        section_ = "regret function record";
        record.code = type.code;
        std::string_view line = type.type_line.format();
        // The kind is what follows the colon of the format. Without a colon, npos + 1 wraps to 0
        // and the whole line is used.
        record.kind = trim(line.substr(line.find(':') + 1));
        for (const RegretParameterRecord& parameter : type.parameters) {
            RegretFunctionRecord::Parameter p;
            // The words are taken from the format before the record is tried, so the message can
            // name a parameter that is missing.
            parameter_words(parameter.format.format(), p.name, p.meaning);
            if (!take(parameter.format, {&p.value}))
                return fail("its " + p.name + " (" + p.meaning + ")");
            record.parameters.push_back(p);
        }
        return expect(kRegretDiagramEndRecord, "the line end that closes it");
    }
    return false;
}

// The wording for a fit that is not significant differs between the index and composite fits, so
// the caller supplies it; the two significant verdicts are shared.
bool OutputReader::ks_test(KsTest& test, const RecordFormat<>& not_significant) {
    if (!expect(kKsCriticalValuesRecord, "the 5% and 1% critical values",
                {&test.crit5, &test.crit1}))
        return false;
    if (take(not_significant)) {
        test.verdict = FitVerdict::kNotSignificant;
    } else if (take(kSignificantRecord)) {
        test.verdict = FitVerdict::kSignificant5;
    } else if (take(kHighlySignificantRecord)) {
        test.verdict = FitVerdict::kHighlySignificant1;
    } else {
        return fail("the verdict of the test");
    }
    return true;
}

bool OutputReader::grid_listing(std::vector<GridRow>& rows, const char* what) {
    GridRow row;
    while (take(kGridRowRecord, {&row.index, &row.obs_freq, &row.cum_freq, &row.fit}))
        rows.push_back(row);
    // every grid listing goes from 0.00 to 4.00
    if (rows.empty() || rows.back().index != "4.00")
        return fail(rows.empty() ? "its row at index 0.00" : "its rows up to index 4.00");
    return expect(kListingEndRecord, what);
}

bool OutputReader::index_fit(IndexFitRecord& record) {
    section_ = "regret index fit";
    for (;;) {
        // A fresh iteration each time round. The loop ends at the first place where no test
        // statistic stands.
        IndexIteration it;
        if (!take(kKsStatisticRecord, {&it.test.statistic})) break;
        bool whole =
            ks_test(it.test, kIndexFitNotSignificantRecord) &&
            expect(kExpectedRegretRecord, "the objective expected regret",
                   {&it.er, &it.observed_er}) &&
            expect(kRegretVarianceRecord, "the objective variance", {&it.vr, &it.observed_vr}) &&
            expect(kEquivalentExpectancyRecord, "the equivalent expectancy",
                   {&it.ee, &it.observed_ee});
        if (!whole) return false;
        record.iterations.push_back(it);
    }
    if (!take(kPoissonLackOfFitRecord)) {
        // a fit left at an objective of 0 or less, when the next analysis follows
        if (cut_ || at_end() || record.iterations.empty())
            return fail("the listing of its fit to a Poisson");
        return true;
    }
    record.completed = true;
    return expect(kPoissonListingRecord, "the heading of its listing") &&
           grid_listing(record.listing, "the end of its listing");
}

bool OutputReader::composite_fit(CompositeFitRecord& record) {
    section_ = "composite Poisson fit";
    // The chain stops at the first record that is missing, which has already recorded its problem.
    return expect(kCompositeGroupRecord, "the number of regrets per composite",
                  {&record.group_size}) &&
           expect(kCompositeCountRecord, "the number of composites", {&record.count}) &&
           expect(kCompositeExpectancyRecord, "the composite expectancy", {&record.expectancy}) &&
           expect(kKsStatisticRecord, "its Kolmogorov-Smirnov statistic",
                  {&record.test.statistic}) &&
           ks_test(record.test, kCompositeNotSignificantRecord) &&
           expect(kCompositeListingRecord, "the heading of its listing") &&
           grid_listing(record.listing, "the end of its listing");
}

bool OutputReader::gamma_fit(GammaFitRecord& record) {
    section_ = "gamma Q-Q fit";
    if (!expect(kGammaOrderCountRecord, "the number of order statistics", {&record.order_count}))
        return false;
    GammaIteration it;
    // One object serves all iterations; each pass fills its four fields again before the copy is
    // stored.
    while (take(kGammaIterationRecord, {&it.number})) {
        if (!expect(kGammaSlopeRecord, "the iteration's slope", {&it.slope}) ||
            !expect(kGammaExpectancyRecord, "the iteration's expectancy", {&it.ee}) ||
            !expect(kGammaCorrelationRecord, "the iteration's correlation", {&it.correlation}))
            return false;
        record.iterations.push_back(it);
    }
    if (record.iterations.empty()) return fail("its first iteration");
    if (!expect(kGammaIterationsRecord, "the number of iterations", {&record.iteration_count}) ||
        !expect(kGammaFinalSlopeRecord, "the final slope", {&record.final_slope}) ||
        !expect(kGammaFinalExpectancyRecord, "the final expectancy", {&record.final_ee}) ||
        !expect(kGammaListingRecord, "the heading of its listing"))
        return false;
    // one row an observation, numbered from 1
    std::size_t n = observation_count();
    OrderRow row;
    // The number of rows comes from data entry, so the loop stops there even if more rows follow;
    // the end record then fails on the surplus.
    while (record.listing.size() < n &&
           take(kGammaRowRecord, {&row.order, &row.observed, &row.quantile})) {
        // Orders must run 1, 2, 3 without a gap: after two stored rows only "3" is accepted.
        if (row.order != std::to_string(record.listing.size() + 1))
            return fail("its row of order " + std::to_string(record.listing.size() + 1));
        record.listing.push_back(row);
    }
    if (record.listing.size() < n)
        return fail("its row of order " + std::to_string(record.listing.size() + 1));
    return expect(kListingEndRecord, "the end of its listing");
}

// Takes rows up to the limit and returns true even for none, which lets it stand in a chain of
// conditions. Judging the number of rows is left to the caller.
bool OutputReader::observation_rows(std::vector<ObservationRow>& rows,
                                    const RecordFormat<double, double, double, double, double>& row,
                                    std::size_t most) {
    ObservationRow r;
    while (rows.size() < most && take(row, {&r.exptc, &r.noncf, &r.var1, &r.var2, &r.index}))
        rows.push_back(r);
    return true;
}

bool OutputReader::capability(CapabilityRecord& record) {
    section_ = "capability listing";
    if (!expect(kObservationListingRecord, "the heading of its listing")) return false;
    std::size_t n = observation_count();
    observation_rows(record.rows, kCapabilityRowRecord, n);
    // With 25 observations and 24 rows read, the message names row 25 as the missing one.
    if (record.rows.size() < n)
        return fail("its row of observation " + std::to_string(record.rows.size() + 1));
    return expect(kListingEndRecord, "the end of its listing");
}

bool OutputReader::limits(LimitsRecord& record) {
    section_ = "confidence limits listing";
    if (!expect(kLimitsListingRecord, "the heading of its listing")) return false;
    LimitRow r;
    // The number of rows is not fixed here; whatever follows the last one must be the end record.
    while (take(kLimitsRowRecord, {&r.index, &r.cum_freq, &r.low95, &r.upr95}))
        record.rows.push_back(r);
    return expect(kListingEndRecord, "the end of its listing");
}

bool OutputReader::monitoring(MonitoringRecord& record) {
    section_ = "monitoring listing";
    if (!expect(kFrequencyListingRecord, "the heading of its frequencies")) return false;
    FrequencyRow r;
    while (take(kFrequencyRowRecord, {&r.index, &r.new_freq, &r.new_cumf}))
        record.frequencies.push_back(r);
    // The frequencies must reach index 4.00, the same last index as in the grid listings.
    if (record.frequencies.empty() || record.frequencies.back().index != "4.00")
        return fail("its frequency at index 4.00");
    return expect(kMonitoringListingRecord, "the listing of the new observations") &&
           expect(kObservationListingRecord, "the heading of that listing") &&
           observation_rows(record.rows, kMonitoringRowRecord, kMostNewValues) &&
           expect(kListingEndRecord, "the end of its listing");
}

// Tries the records that can begin an analysis, one after another, at the same position. It needs
// text to be left, which read checks before each call. Only a section read to its end is stored,
// so after a failure the output still holds the sections before it.
bool OutputReader::section() {
    OutputSection section;
    section.begin = at_;
    // A record may begin with a line end, which still counts to the line above; the section's
    // first text is then one line further down.
    section.first_line = line_at(at_) + (text_[at_] == '\n' ? 1 : 0);
    section_line_ = section.first_line;
    // Must be cleared for each section: regret_function signals a record that was begun by setting
    // it, and a name left from the section before would look like that.
    section_ = nullptr;
    bool whole = false;
    if (take(kCompositeFitRecord)) {
        section.record = CompositeFitRecord{};
        whole = composite_fit(std::get<CompositeFitRecord>(section.record));
    } else if (take(kGammaFitRecord)) {
        section.record = GammaFitRecord{};
        whole = gamma_fit(std::get<GammaFitRecord>(section.record));
    } else if (take(kCapabilityRecord)) {
        section.record = CapabilityRecord{};
        whole = capability(std::get<CapabilityRecord>(section.record));
    } else if (take(kLimitsRecord)) {
        section.record = LimitsRecord{};
        whole = limits(std::get<LimitsRecord>(section.record));
    } else if (take(kMonitoringRecord)) {
        section.record = MonitoringRecord{};
        whole = monitoring(std::get<MonitoringRecord>(section.record));
    } else {
        // An index fit has no opening record of its own; it starts with its first test statistic
        // or with its listing. Peeking leaves that record for index_fit to take.
        bool fit = peek(kKsStatisticRecord.format()) == RecordMatch::kWhole ||
                   peek(kPoissonLackOfFitRecord.format()) == RecordMatch::kWhole;
        RegretFunctionRecord regret;
        if (fit) {
            section.record = IndexFitRecord{};
            whole = index_fit(std::get<IndexFitRecord>(section.record));
        } else if (regret_function(regret)) {
            section.record = regret;
            whole = true;
        } else if (section_ != nullptr) {
            return false;  // a regret function record that stops short
        } else if (!cut_ && take(kRegretDiagramEndRecord)) {
            // the regret dialogue abandoned: its diagram shows no kind
            section.record = RegretFunctionRecord{};
            whole = true;
        } else {
            return fail("a record that begins an analysis");
        }
    }
    if (!whole) return false;
    section.end = at_;
    // Uses the last character taken, because the position itself is already on the next line when
    // the section ends with a line end.
    section.last_line = line_at(at_ == 0 ? 0 : at_ - 1);
    out_->sections.push_back(std::move(section));
    return true;
}

bool OutputReader::read(SessionOutput& output, std::string& problem) {
    // Set before anything is read, since the reading methods store their results through this
    // pointer.
    out_ = &output;
    bool whole = description() && statistics();
    while (whole && !at_end())
        whole = section();
    // A final line end closes the last line and does not begin another: "a\nb" and "a\nb\n" both
    // have 2 lines. Lines and size are filled in even when reading failed.
    output.lines = line_at(text_.size()) - (text_.empty() || text_.back() == '\n' ? 1 : 0);
    output.size = text_.size();
    if (!whole) problem = problem_;
    return whole;
}

}  // namespace

bool read_session_output(std::string_view text, SessionOutput& output, std::string& problem) {
    output = {};
    // a file that went through a system with other line ends
    std::string unix_text;
    // Converted only when there are as many returns as line ends. Otherwise the returns stay in
    // and the test for control characters below refuses the file. After a conversion, the offsets
    // and size in the output refer to the text without returns.
    if (text.find("\r\n") != std::string_view::npos &&
        std::count(text.begin(), text.end(), '\n') == std::count(text.begin(), text.end(), '\r')) {
        for (char c : text)
            if (c != '\r') unix_text += c;
        text = unix_text;
    }
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the conversion, bytes above 127 would be negative where char is signed and be
        // refused as control characters; as it is, they pass.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') ++line;
        if (c < ' ' && c != '\t' && c != '\n') {
            problem = "line " + std::to_string(line) + " holds bytes that are not text";
            return false;
        }
    }
    // An empty text passes the loop above, so it gets its own message here and the reader starts
    // with at least one character.
    if (text.empty()) {
        problem = "it holds no record of a session";
        return false;
    }
    OutputReader reader(text);
    return reader.read(output, problem);
}

}  // namespace tvx
