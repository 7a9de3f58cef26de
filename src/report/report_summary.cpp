// The summary under the title: the session's results at a glance, each
// linked to the section that holds it.
#include <cmath>

#include "report/glossary.h"
#include "report/html_text.h"
#include "report/page_context.h"
#include "report/page_parts.h"
#include "report/section_numbers.h"

namespace tvx {
namespace {

// The capability curve is read at these grid points (index 0.50, 1.00, 2.00).
constexpr int kSummaryPoints[] = {50, 100, 200};

// Builds the summary table from a list of rows, each with a label, a result and the sections it
// links to. The data rows come first, then one pass over the sections adds the fits in their
// order, while capability, limits and monitoring are held back: the first two share one row after
// the loop and monitoring closes the table. The page context is only read, so building the summary
// uses up no figure number and marks no listing as shown. Labels and results are joined as HTML,
// so text from the session is escaped on its way into a row.
std::string value(const std::string& text) {
    return "<span class=\"v\">" + html_escape(text) + "</span>";
}

// The flag comes last and has a default, so rows for an analysis can be written with three
// members, and only the data rows set it. The list of sections may be empty, as it is for those.
struct Row {
    std::string what;    // HTML
    std::string result;  // HTML
    std::vector<std::size_t> sections;
    bool history = false;  // the process history's section
};

// The history has a fixed section number and is not among the output's sections, so its link is
// made here by hand. A comma is put only before a link that follows another.
std::string links(const Row& row) {
    std::string html;
    if (row.history)
        html = "<a href=\"#s" + std::to_string(kHistorySectionNumber) + "\">section " +
               std::to_string(kHistorySectionNumber) + "</a>";
    for (std::size_t k : row.sections)
        html += (html.empty() ? "" : ", ") + section_link(k);
    return html;
}

// The last listed row at or before grid point j; -1 when there is none.
template <typename Rows>
int row_at(const Rows& rows, int j) {
    // Listings hold a row only where a curve changes, so the value at a point is that of the last
    // row before it: with rows at 0.40, 0.90 and 1.10, point 100 takes the row at 0.90. The last
    // match wins, which needs rows in rising order.
    int found = -1;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (std::lround(number_of(rows[r].index) * 100.0) <= j) found = static_cast<int>(r);
    return found;
}

// Shared by the index fit and the composite fit, so both read alike. It has no full stop, since
// the callers end the sentence.
std::string test_words(const KsTest& test) {
    const char* kind = test.verdict == FitVerdict::kNotSignificant ? "ok" : "bad";
    return "KS " + value(test.statistic) + " against " + value(test.crit5) + " (5%) and " +
           value(test.crit1) + " (1%): <span class=\"verdict " + kind + "\">" +
           verdict_words(test.verdict) + "</span>";
}

void data_rows(const PageContext& page, std::vector<Row>& rows) {
    const ReportInputs& inputs = page.inputs;
    const ProcessDescription& description = inputs.output.description;
    std::string values = value(description.observation_count) + " observations";
    // The first and last values are shown only when the stored history belongs to this session;
    // otherwise the row gives the count alone.
    if (inputs.history)
        values += "; the history's first value " + value(inputs.first_value) + ", its last " +
                  value(inputs.last_value);
    rows.push_back({"Data", values + ".", {}, true});
    // One row for each variable, linked to the history section like the data row above.
    for (const VariableStatistics& s : inputs.output.statistics)
        rows.push_back({glossary_link("statistics", "Variable " + html_escape(s.name)),
                        "mean " + value(s.mean) + ", standard deviation " + value(s.std_dev) +
                            ", from " + value(s.minimum) + " to " + value(s.maximum) + ".",
                        {},
                        true});
}

// At least one of the two sections must exist, because one of them picks the curves in force; the
// caller makes sure by checking its list first. The capability section has precedence when both
// are there.
std::string capability_table(const PageContext& page, std::size_t capability, std::size_t limits) {
    const SessionOutput& output = page.inputs.output;
    const CurvesInForce& curves = page.curves[capability != kNoSection ? capability : limits];
    // Stays null when no fit is in force or when the section in force is not an index fit. The
    // curve's cells then show a dash.
    const IndexFitRecord* fit = nullptr;
    if (curves.fit_section != kNoSection)
        fit = std::get_if<IndexFitRecord>(&output.sections[curves.fit_section].record);
    // the fitted values are the index fit's own while its EE is in force
    bool fit_values = fit != nullptr && fit->completed && curves.ee_section == curves.fit_section;
    const LimitsRecord* band =
        limits != kNoSection ? std::get_if<LimitsRecord>(&output.sections[limits].record) : nullptr;
    std::string html = "<table class=\"glance\"><thead><tr><th class=\"n\">" +
                       glossary_link("index", "index") + "</th><th class=\"n\">" +
                       glossary_link("cc", "CC curve") + "</th>";
    if (fit_values) html += "<th class=\"n\">" + glossary_link("fit", "fitted") + "</th>";
    if (band != nullptr)
        html += "<th class=\"n\">" + glossary_link("limits", "low95") + "</th><th class=\"n\">" +
                glossary_link("limits", "upr95") + "</th>";
    html += "</tr></thead><tbody>\n";
    for (int j : kSummaryPoints) {
        // The label is chosen by grid point, with 2.00 for whatever is not 50 or 100, so a new
        // summary point needs its own case here.
        html += "<tr><td class=\"c\">" +
                std::string(j == 50    ? "0.50"
                            : j == 100 ? "1.00"
                                       : "2.00") +
                "</td>";
        // -1 covers both a missing or unfinished fit and a point before the first row, and either
        // one gives a dash.
        int r = fit != nullptr && fit->completed ? row_at(fit->listing, j) : -1;
        html += r >= 0 ? "<td class=\"n\">" + html_escape(fit->listing[r].cum_freq) + "</td>"
                       : "<td class=\"c\">—</td>";
        if (fit_values)
            html += r >= 0 ? "<td class=\"n\">" + html_escape(fit->listing[r].fit) + "</td>"
                           : "<td class=\"c\">—</td>";
        if (band != nullptr) {
            int b = row_at(band->rows, j);
            // A negative limit is the file's mark for one that is not drawn, so -1.000 becomes the
            // word none. A dash means something else: no row at or before this point.
            auto limit = [](const std::string& text) {
                return number_of(text) < 0.0 ? std::string("<td class=\"c\">none</td>")
                                             : "<td class=\"n\">" + html_escape(text) + "</td>";
            };
            html += b >= 0 ? limit(band->rows[b].low95) + limit(band->rows[b].upr95)
                           : "<td class=\"c\">—</td><td class=\"c\">—</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody></table>\n";
    // Says where the fitted values can be seen when their column is left out although there is an
    // index fit and an EE in force.
    if (!fit_values && fit != nullptr && !curves.ee.empty())
        html += "<span class=\"note\">The fitted values at EE = " + html_escape(curves.ee) +
                " are in the plot of " +
                section_link(capability != kNoSection ? capability : limits) +
                ": the output file lists them at the index fit's EE only.</span>";
    return html;
}

}  // namespace

std::string summary_section(const PageContext& page) {
    const SessionOutput& output = page.inputs.output;
    // Monitoring rows are collected apart, so they come after the capability row even when a
    // monitoring section stands before it in the file.
    std::vector<Row> rows, monitoring_rows;
    data_rows(page, rows);
    std::vector<std::size_t> capability_sections;
    // With several capability or limits sections the table shows the last of each kind, while the
    // row links to all of them.
    std::size_t last_capability = kNoSection, last_limits = kNoSection;
    for (std::size_t k = 0; k < output.sections.size(); ++k) {
        const AnalysisRecord& record = output.sections[k].record;
        if (const auto* regret = std::get_if<RegretFunctionRecord>(&record)) {
            // An abandoned dialogue has no kind or parameters to sum up, so it gets no row; its
            // own section still tells of it.
            if (regret->code < 0) continue;
            std::string result = value(regret->kind);
            for (const RegretFunctionRecord::Parameter& p : regret->parameters)
                result += ", " + html_escape(p.name) + " " + value(p.value);
            rows.push_back({glossary_link("regret", "Regret function"), result + ".", {k}});
        } else if (const auto* fit = std::get_if<IndexFitRecord>(&record)) {
            // Leaves before back() is called on an empty list, and gives one row where a rescaled
            // fit gives two.
            if (fit->iterations.empty()) {
                rows.push_back({"Regret index",
                                "NONCEXPT counts, the index as they stand: no rescaling and no "
                                "ER, VR or EE in the output file.",
                                {k}});
                continue;
            }
            const IndexIteration& last = fit->iterations.back();
            // The values are those of the last iteration, as in the section itself. A fit that was
            // left still gets its row, with an ending that says so.
            rows.push_back({glossary_link("er", "ER") + ", " + glossary_link("vr", "VR") + ", " +
                                glossary_link("ee", "EE"),
                            value(last.er) + ", " + value(last.vr) + ", " + value(last.ee) +
                                " (observed " + value(last.observed_er) + ", " +
                                value(last.observed_vr) + ", " + value(last.observed_ee) + ")" +
                                (fit->completed ? "." : "; the fit was left before its end."),
                            {k}});
            rows.push_back({"Regret index fit", test_words(last.test) + ".", {k}});
        } else if (const auto* composite = std::get_if<CompositeFitRecord>(&record)) {
            rows.push_back({glossary_link("composite", "Composite fit") + " of " +
                                html_escape(composite->group_size),
                            value(composite->count) + " composites at CEE " +
                                value(composite->expectancy) + "; " + test_words(composite->test) +
                                ".",
                            {k}});
        } else if (const auto* gamma = std::get_if<GammaFitRecord>(&record)) {
            // The iteration count is text, so the singular is chosen by comparing it with "1".
            rows.push_back({glossary_link("gamma", "Gamma Q-Q fit"),
                            "EE " + value(gamma->final_ee) + " after " +
                                value(gamma->iteration_count) +
                                (gamma->iteration_count == "1" ? " iteration" : " iterations") +
                                ", final slope " + value(gamma->final_slope) + ".",
                            {k}});
        } else if (std::holds_alternative<CapabilityRecord>(record)) {
            // No row yet: the sections are only noted, and the table is built after the loop, when
            // the last ones are known.
            capability_sections.push_back(k);
            last_capability = k;
        } else if (std::holds_alternative<LimitsRecord>(record)) {
            capability_sections.push_back(k);
            last_limits = k;
        } else if (const auto* monitoring = std::get_if<MonitoringRecord>(&record)) {
            // Worked out again from the same context as in the section, so the two places cannot
            // disagree. Only the 5% value is quoted here; the section gives both.
            MonitoringVerdict verdict = monitoring_verdict(page, k);
            std::string result = std::to_string(monitoring->rows.size()) + " new values";
            if (verdict.known) {
                const char* kind = verdict.verdict == FitVerdict::kNotSignificant ? "ok" : "bad";
                result += ": <span class=\"verdict " + std::string(kind) + "\">" + verdict.words +
                          "</span> (the report's test: largest distance " + verdict.statistic +
                          " against " + verdict.crit5 + " at 5%" + ")";
            } else {
                result += "; no verdict: " + html_escape(verdict.why_not);
            }
            monitoring_rows.push_back(
                {glossary_link("monitoring", "Monitoring"), result + ".", {k}});
        }
    }
    if (!capability_sections.empty())
        rows.push_back({glossary_link("cc", "Capability curve"),
                        capability_table(page, last_capability, last_limits), capability_sections});
    // Added once the capability row is in place, which fixes the final order of the table.
    rows.insert(rows.end(), monitoring_rows.begin(), monitoring_rows.end());

    std::string html = "<section id=\"summary\">\n<h2>Summary</h2>\n<table class=\"summary\">\n";
    for (const Row& row : rows)
        html += "<tr><th>" + row.what + "</th><td>" + row.result + "</td><td class=\"to\">" +
                links(row) + "</td></tr>\n";
    html += "</table>\n</section>\n";
    return html;
}

}  // namespace tvx
