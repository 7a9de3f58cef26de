// One section of the page for each analysis of the output file: its values
// and verdict beside its plot, then its iterations and listings. A listing
// or a plot that an earlier section already showed is named, not repeated.
#include <cmath>

#include "pc/standard_output.h"
#include "report/glossary.h"
#include "report/html_text.h"
#include "report/page_context.h"
#include "report/page_parts.h"
#include "report/section_numbers.h"
#include "stats/ks_critical_values.h"

namespace tvx {
namespace {

// Turns each analysis record of the output file into its HTML section, and works out the report's
// own verdict on new data. analysis_section puts the heading in the page context and picks a
// builder by the record's type; the builder collects its facts, and the first block it writes
// through lead takes the heading with it. Listings and figures share the map page.shown, from
// content to the section that first showed it, so sections have to be built in page order for a
// repeat to point back to an earlier one. monitoring_verdict only reads the context, which lets
// the summary call it too and report the same result.
std::string link(const char* entry, const char* words) {
    return glossary_link(entry, words);
}

// The listing, or the section that already showed the same one.
std::string listing(PageContext& page, std::size_t k, const std::string& title,
                    const std::vector<Column>& columns, const Rows& rows) {
    // The key is the title, the column titles and every cell, but not the section, so equal
    // listings from two sections give equal keys. The same rows under another title count as a new
    // listing and are printed in full.
    std::string key = title + "\n";
    for (const Column& column : columns)
        key += std::string(column.title) + " ";
    for (const std::vector<std::string>& row : rows) {
        key += "\n";
        for (const std::string& cell : row)
            key += cell + " ";
    }
    std::string html = "<h3>" + html_escape(title) + "</h3>\n";
    // emplace looks up and stores in one step: a new key is recorded with section k, while for a
    // known key the map stays as it was and earlier gives the section that showed the rows first.
    // The heading is written in both cases, so a repeat still has its title.
    auto [earlier, first] = page.shown.emplace(key, k);
    if (!first)
        return html + "<p class=\"repeat\">The same " + std::to_string(rows.size()) +
               " rows as in " + section_link(earlier->second) + ".</p>\n";
    return html + listing_tables(columns, rows);
}

// The cell order has to match the column lists passed with these rows: index, observed,
// cumulative, fit. The index fit and the composite fit both use it and differ only in the title of
// the last column.
Rows grid_rows(const std::vector<GridRow>& listing) {
    Rows rows;
    for (const GridRow& row : listing)
        rows.push_back({row.index, row.obs_freq, row.cum_freq, row.fit});
    return rows;
}

// The order of the cells is that of kObservationColumns; change one and the other must follow, or
// values appear under the wrong titles.
Rows observation_rows(const std::vector<ObservationRow>& listing) {
    Rows rows;
    for (const ObservationRow& row : listing)
        rows.push_back({row.exptc, row.noncf, row.var1, row.var2, row.index});
    return rows;
}

// Shared by the capability and the monitoring listings, whose rows both come from
// observation_rows. The two variables have the same second string, var.
const std::vector<Column> kObservationColumns = {
    {"exptc", "exptc"}, {"noncf", "noncf"}, {"var1", "var"}, {"var2", "var"}, {"index", "index"}};

// The three values are passed on as the text the record holds, with no conversion, so they keep
// the digits of the output file. The verdict is left to verdict_table.
std::vector<Field> test_fields(const KsTest& test) {
    return {{link("ks", "Kolmogorov-Smirnov statistic"), test.statistic},
            {link("critical", "5% critical value"), test.crit5},
            {link("critical", "1% critical value"), test.crit1}};
}

// A table of its own, because verdict_cell supplies the whole cell, markup included, where
// fields_table takes label and value pairs.
std::string verdict_table(FitVerdict verdict) {
    return "<table class=\"fields\"><tr><th>Verdict</th>" + verdict_cell(verdict) +
           "</tr></table>\n";
}

// The plot beside the values, or the section that already showed the same.
std::string figure(PageContext& page, std::size_t k) {
    // The id carries the section number, so what is named inside one drawing stays apart from the
    // other drawings on the same page.
    std::string id = "plot" + std::to_string(section_number(k));
    SectionPlot plot = section_plot(page.inputs.output, k, page.curves[k], page.choices[k], id);
    // There are three outcomes: no drawing and no caption gives no figure at all, a caption alone
    // is printed as a note in place of the plot, and a drawing goes on to the check for repeats.
    if (plot.svg.empty() && plot.caption.empty()) return "";
    std::string pictures;
    // Picture positions count from 0 but the anchors and labels from 1, so position 0 becomes the
    // link #a1 with the label A.1.
    for (std::size_t p : page.pictures_of[k]) {
        const SavedPicture& picture = page.inputs.pictures[p];
        pictures += " The session's own picture: <a href=\"#a" + std::to_string(p + 1) + "\">A." +
                    std::to_string(p + 1) + "</a> (" + html_escape(picture.file) + ").";
    }
    std::string html = "<figure class=\"plot\">\n";
    if (plot.svg.empty())
        return html + "<p class=\"note\">" + html_escape(plot.caption) + pictures +
               "</p>\n</figure>\n";
    // the same drawing under another name is a repeat
    std::string key = plot.svg;
    // The id differs from section to section even when the curves are equal, so each occurrence is
    // cut from the key. The search goes on at the same position, since after the cut the following
    // text has moved there, and the key shrinks each time, so the loop ends. The drawing that is
    // printed keeps its ids.
    for (std::size_t at = key.find(id); at != std::string::npos; at = key.find(id, at))
        key.erase(at, id.size());
    auto [earlier, first] = page.shown.emplace(key, k);
    if (!first)
        return html + "<p class=\"repeat\">The plot is the same as in " +
               section_link(earlier->second) + ".</p>\n</figure>\n";
    html += plot.svg;
    // The figure counter goes up only here, after the returns for a missing or repeated plot, so
    // those take no number and the numbering has no gaps.
    html += "<figcaption><b>Figure " + std::to_string(++page.figures) + ".</b> " +
            html_escape(plot.caption) + pictures;
    return html + "</figcaption>\n</figure>\n";
}

// The section's heading and its first block, which print on one page.
std::string lead(PageContext& page, const std::string& block) {
    // The heading is placed inside the block rather than before it, which lets the style sheet
    // keep the two together. It is then cleared, so a second call in the same section would not
    // print it again. A builder that never calls lead, directly or through result, would leave its
    // section without a heading.
    std::string html = "<div class=\"lead\">\n" + page.heading + block + "</div>\n";
    page.heading.clear();
    return html;
}

// The values beside the plot, under the section's heading.
std::string result(PageContext& page, std::size_t k, const std::string& facts) {
    // The facts are finished HTML and go in unescaped. When figure returns nothing, the facts
    // stand alone in the block.
    return lead(page, "<div class=\"result\">\n<div class=\"facts\">\n" + facts + "</div>\n" +
                          figure(page, k) + "</div>\n");
}

// This record has neither plot nor listing, so the builder needs no section index and calls lead
// directly instead of result.
std::string regret_function(PageContext& page, const RegretFunctionRecord& record) {
    // A negative code marks a dialogue that was abandoned. section_title and the summary test for
    // it in the same way, so the three places have to agree.
    if (record.code < 0)
        return lead(page,
                    "<p>The regret function dialogue was abandoned here (A in the REGRET Function "
                    "MENU): no regret function is in force until another one is specified.</p>\n");
    // Labels are HTML, as the glossary link shows, so the parameter's name and meaning are escaped
    // before they are joined with the span.
    std::vector<Field> fields = {{link("regret", "Regret type"), record.kind}};
    for (const RegretFunctionRecord::Parameter& p : record.parameters)
        fields.push_back(
            {html_escape(p.name) + " <span class=\"meaning\">" + html_escape(p.meaning) + "</span>",
             p.value});
    // Without parameters a single line says so, instead of leaving the type alone; code 9 also
    // states its target of 0. The third member, true, goes with values the report words or counts
    // itself, as with the row counts further down.
    if (record.parameters.empty())
        fields.push_back(
            {"Parameters", record.code == 9 ? "none (the target is 0)" : "none", true});
    return lead(page, fields_table(fields));
}

// Three states of the record shape this section: no iterations means counts used as they stand,
// one or more give the objectives and the test, and a fit that was not completed has no listing to
// show.
std::string index_fit(PageContext& page, std::size_t k, const IndexFitRecord& fit) {
    std::string facts;
    // This case has to be taken first, as back() below needs at least one iteration.
    if (fit.iterations.empty()) {
        facts +=
            "<p>NONCEXPT: the observed and expected counts are the index as they stand, so "
            "there is no rescaling; the output file records no ER, VR, EE or test for "
            "them.</p>\n";
    } else {
        const IndexIteration& last = fit.iterations.back();
        facts +=
            "<table class=\"fields objectives\">\n<thead><tr><th></th><th "
            "class=\"n\">objective</th><th class=\"n\">observed</th></tr></thead>\n";
        // The label goes in as it is because it is a glossary link, already HTML; the two values
        // are text from the record and are escaped.
        auto row = [](const std::string& label, const std::string& objective,
                      const std::string& observed) {
            return "<tr><th>" + label + "</th><td class=\"n\">" + html_escape(objective) +
                   "</td><td class=\"n\">" + html_escape(observed) + "</td></tr>\n";
        };
        facts += row(link("er", "ER"), last.er, last.observed_er);
        facts += row(link("vr", "VR"), last.vr, last.observed_vr);
        facts += row(link("ee", "EE"), last.ee, last.observed_ee);
        facts += "</table>\n";
        // The test shown is that of the last iteration, the same one the objectives above come
        // from, so the table and the verdict describe one state of the fit.
        facts += fields_table(test_fields(last.test)) + verdict_table(last.test.verdict);
        // Only needed when there is a choice of values: with 3 iterations it says that these are
        // the last of 3 rescalings, and whether the user accepted or left them.
        if (fit.iterations.size() > 1)
            facts += "<p class=\"note\">The values of the last of " +
                     std::to_string(fit.iterations.size()) + " rescalings, which the user " +
                     (fit.completed ? "accepted" : "left") + ".</p>\n";
    }
    if (!fit.completed)
        facts +=
            "<p class=\"note\">The fit was left at an objective of 0 or less, before its "
            "listing; the analyses after it start from the arrays it left.</p>\n";
    // The facts must be complete by now, since result writes them out together with the heading
    // and the plot. What is added later comes below that block.
    std::string html = result(page, k, facts);
    // With a single iteration the table would only repeat the facts above, so it starts at two.
    if (fit.iterations.size() > 1) {
        Rows rows;
        for (std::size_t i = 0; i < fit.iterations.size(); ++i) {
            const IndexIteration& it = fit.iterations[i];
            // Eight cells: the number counted from 1, the six values in the order of the table
            // head, and the verdict in words. The loop below relies on these positions.
            rows.push_back({std::to_string(i + 1), it.er, it.vr, it.ee, it.test.statistic,
                            it.test.crit5, it.test.crit1, verdict_words(it.test.verdict)});
        }
        html +=
            "<h3>Every rescaling</h3>\n<table class=\"iterations\">\n<thead><tr>"
            "<th class=\"n\">#</th><th class=\"n\">" +
            link("er", "ER") + "</th><th class=\"n\">" + link("vr", "VR") +
            "</th><th class=\"n\">" + link("ee", "EE") + "</th><th class=\"n\">" +
            link("ks", "KS") +
            "</th><th class=\"n\">5%</th><th class=\"n\">1%</th><th>Verdict</th></tr>"
            "</thead>\n<tbody>\n";
        for (const std::vector<std::string>& r : rows) {
            html += "<tr><td class=\"c\">" + r[0] + "</td>";
            // Cells 1 to 6 are text from the file and are escaped as numbers. Cell 0 is a count
            // made here and cell 7 comes from verdict_words, so both are written as they are.
            for (std::size_t c = 1; c < 7; ++c)
                html += "<td class=\"n\">" + html_escape(r[c]) + "</td>";
            html += "<td>" + r[7] + "</td></tr>\n";
        }
        html += "</tbody></table>\n";
    }
    // A fit that was left has no listing, and the note among the facts has already said why.
    if (fit.completed)
        html +=
            listing(page, k, "Lack of fit to a Poisson, at each grid point where a curve changes",
                    {{"Index", "index"},
                     {"ObsFreq", "obsfreq"},
                     {"CumFreq", "cumfreq"},
                     {"Poisson Fit", "fit"}},
                    grid_rows(fit.listing));
    return html;
}

std::string composite_fit(PageContext& page, std::size_t k, const CompositeFitRecord& fit) {
    std::vector<Field> fields = {
        {link("composite", "Regrets per composite"), fit.group_size},
        {"Composite observations", fit.count},
        {"Composite expectancy (CEE)", fit.expectancy},
    };
    // Adds the test's three fields below the composite's own, so that all six stand in one table.
    // The vector returned by test_fields lives until the loop ends, so the reference into it is
    // valid.
    for (Field& field : test_fields(fit.test))
        fields.push_back(field);
    std::string html = result(page, k, fields_table(fields) + verdict_table(fit.test.verdict));
    return html + listing(page, k, "The composite index at each grid point where a curve changes",
                          {{"Index", "index"},
                           {"ObsFreq", "obsfreq"},
                           {"CumFreq", "cumfreq"},
                           {"Composite Fit", "fit"}},
                          grid_rows(fit.listing));
}

// The Q-Q fit has no test in its record, so unlike the two Poisson fits this section shows no
// critical values and no verdict.
std::string gamma_fit(PageContext& page, std::size_t k, const GammaFitRecord& fit) {
    std::vector<Field> fields = {
        {"Smallest order statistics used (m)", fit.order_count},
        {"Iterations", fit.iteration_count},
        {"Final slope", fit.final_slope},
        {link("ee", "Final equivalent expectancy"), fit.final_ee},
    };
    std::string html = result(page, k, fields_table(fields));
    html +=
        "<h3>Iterations</h3>\n<table class=\"iterations\">\n<thead><tr><th "
        "class=\"n\">Iteration</th><th class=\"n\">Slope</th><th class=\"n\">" +
        link("ee", "Equivalent Expectancy") +
        "</th><th class=\"n\">Multiple Correlation</th></tr></thead>\n<tbody>\n";
    // One line for each iteration, in the order of the record; the last line can be compared with
    // the final slope and expectancy among the facts.
    for (const GammaIteration& it : fit.iterations)
        html += "<tr><td class=\"n\">" + html_escape(it.number) + "</td><td class=\"n\">" +
                html_escape(it.slope) + "</td><td class=\"n\">" + html_escape(it.ee) +
                "</td><td class=\"n\">" + html_escape(it.correlation) + "</td></tr>\n";
    html += "</tbody></table>\n";
    // The cells follow the column list below. Order has a null second string there, where the
    // other two columns give an entry.
    Rows rows;
    for (const OrderRow& row : fit.listing)
        rows.push_back({row.order, row.observed, row.quantile});
    return html + listing(page, k, "Order statistics: observed index and gamma quantile",
                          {{"Order", nullptr}, {"Observed", "noncf"}, {"Gamma Quantile", "gamma"}},
                          rows);
}

// The phrase starts with a space and has no full stop, so it can be set into the middle of a
// sentence. When no EE is in force it is empty and the sentence still reads well.
std::string ee_in_force(const CurvesInForce& curves) {
    if (curves.ee.empty()) return "";
    return " at EE = " + curves.ee + " (" + section_link(curves.ee_section) + ")";
}

// The curves come from the context, not from the record: page.curves[k] holds what was in force at
// this section, which an earlier section may have set.
std::string capability(PageContext& page, std::size_t k, const CapabilityRecord& record) {
    const CurvesInForce& curves = page.curves[k];
    std::string facts = "<p>The " + glossary_link("cc", "CC curve") +
                        " of the regret index of every observation" + ee_in_force(curves) +
                        ", against the fitted distribution.</p>\n";
    facts += fields_table({{"Observations listed", std::to_string(record.rows.size()), true}});
    std::string html = result(page, k, facts);
    return html +
           listing(page, k, "Each observation", kObservationColumns, observation_rows(record.rows));
}

std::string limits(PageContext& page, std::size_t k, const LimitsRecord& record) {
    std::string facts = "<p>The CC curve with its 95% " +
                        glossary_link("limits", "confidence limits") +
                        ", listed wherever the curve rises; -1.000 stands for a limit that is "
                        "not drawn.</p>\n";
    // The two numbers can differ: the rows are only the points where the curve rises, while N is
    // the number of observations in the process description.
    facts += fields_table({{"Rows listed", std::to_string(record.rows.size()), true},
                           {"Observations (N)", page.inputs.output.description.observation_count}});
    std::string html = result(page, k, facts);
    Rows rows;
    for (const LimitRow& row : record.rows)
        rows.push_back({row.index, row.cum_freq, row.low95, row.upr95});
    return html + listing(page, k, "The limits where the curve rises",
                          {{"index", "index"},
                           {"cumfreq", "cumfreq"},
                           {"low95", "limits"},
                           {"upr95", "limits"}},
                          rows);
}

// The verdict is not in the record. It is worked out by monitoring_verdict, and this function
// words it, names the curve and critical values used, and lists the frequencies it rests on.
std::string monitoring(PageContext& page, std::size_t k, const MonitoringRecord& record) {
    MonitoringVerdict verdict = monitoring_verdict(page, k);
    // The same choice that monitoring_verdict reads, so the label and the note name the curve that
    // was really compared.
    bool smoothed = page.choices[k].smoothed;
    std::vector<Field> fields = {{"New values", std::to_string(record.rows.size()), true}};
    std::string facts;
    if (verdict.known) {
        fields.push_back({link("ks", smoothed ? "Largest distance from the fitted Poisson"
                                              : "Largest distance from the history's CC curve"),
                          verdict.statistic, true});
        fields.push_back({link("critical", "5% critical value"), verdict.crit5, true});
        fields.push_back({link("critical", "1% critical value"), verdict.crit1, true});
        // Both levels of significance are marked bad; only a result that is not significant is
        // marked ok.
        const char* kind = verdict.verdict == FitVerdict::kNotSignificant ? "ok" : "bad";
        facts = fields_table(fields) +
                "<table class=\"fields\"><tr><th>Verdict</th><td class=\"verdict " + kind + "\">" +
                verdict.words + "</td></tr></table>\n" +
                "<p class=\"note\">The session gives no verdict on new data: this one is the "
                "report's, worked out from the frequencies below and " +
                (smoothed ? "the fitted Poisson" + ee_in_force(page.curves[k]) +
                                ", with the critical values of the fits"
                          : "the CC curve of " + section_link(page.curves[k].fit_section) +
                                ", with the two-sample critical values 1.36 and 1.63 times "
                                "&radic;((n&nbsp;+&nbsp;N)&nbsp;/&nbsp;(n&nbsp;N))") +
                ".</p>\n";
    } else {
        // The reason is escaped because it can contain text taken from the context. The plot and
        // both listings still follow when there is no verdict.
        facts = fields_table(fields) +
                "<p class=\"note\">No verdict: " + html_escape(verdict.why_not) + ".</p>\n";
    }
    std::string html = result(page, k, facts);
    Rows frequencies;
    for (const FrequencyRow& row : record.frequencies)
        frequencies.push_back({row.index, row.new_freq, row.new_cumf});
    html += listing(page, k, "The new data's frequencies where their curve changes",
                    {{"Index", "index"}, {"NewFreq", "monitoring"}, {"NewCumf", "monitoring"}},
                    frequencies);
    return html + listing(page, k, "Each new observation", kObservationColumns,
                          observation_rows(record.rows));
}

}  // namespace

// Returns plain text, so the caller has to escape it. The last line stands for the monitoring
// record without testing for it, which means that a new record type would get that title until it
// has a line of its own here.
std::string section_title(const OutputSection& section) {
    const AnalysisRecord& record = section.record;
    if (const auto* regret = std::get_if<RegretFunctionRecord>(&record))
        return regret->code < 0 ? "Regret function: abandoned" : "Regret function: " + regret->kind;
    if (std::holds_alternative<IndexFitRecord>(record)) return "Regret index Poisson fit";
    if (std::holds_alternative<CompositeFitRecord>(record)) return "Composite Poisson fit";
    if (std::holds_alternative<GammaFitRecord>(record)) return "Gamma Q-Q fit";
    if (std::holds_alternative<CapabilityRecord>(record)) return "Process capability curves";
    if (std::holds_alternative<LimitsRecord>(record)) return "CC confidence limits";
    return "Capability monitoring";
}

std::string analysis_section(PageContext& page, std::size_t k) {
    const OutputSection& section = page.inputs.output.sections[k];
    std::string number = std::to_string(section_number(k));
    std::string html = "<section id=\"s" + number + "\" class=\"analysis\">\n";
    // Set before the builder runs, because lead takes the heading from the context. It is not
    // added to the section here.
    page.heading = "<h2>" + number + ". " + html_escape(section_title(section)) + "</h2>\n";
    page.heading += "<p class=\"where\">Lines " + std::to_string(section.first_line) + " to " +
                    std::to_string(section.last_line) + " of " +
                    html_escape(page.inputs.output_name) + ".</p>\n";
    const AnalysisRecord& record = section.record;
    // One branch for each record type. A type without a branch would give an empty section without
    // its heading, so a new one needs a builder here as well as a title above.
    if (const auto* r = std::get_if<RegretFunctionRecord>(&record))
        html += regret_function(page, *r);
    else if (const auto* r = std::get_if<IndexFitRecord>(&record))
        html += index_fit(page, k, *r);
    else if (const auto* r = std::get_if<CompositeFitRecord>(&record))
        html += composite_fit(page, k, *r);
    else if (const auto* r = std::get_if<GammaFitRecord>(&record))
        html += gamma_fit(page, k, *r);
    else if (const auto* r = std::get_if<CapabilityRecord>(&record))
        html += capability(page, k, *r);
    else if (const auto* r = std::get_if<LimitsRecord>(&record))
        html += limits(page, k, *r);
    else if (const auto* r = std::get_if<MonitoringRecord>(&record))
        html += monitoring(page, k, *r);
    return html + "</section>\n";
}

// Section k must hold a monitoring record, as std::get throws for any other. The result is a
// Kolmogorov-Smirnov distance between the new values' cumulative curve and either the fitted
// Poisson or the history's curve, or a reason why none can be given.
MonitoringVerdict monitoring_verdict(const PageContext& page, std::size_t k) {
    const auto& monitoring = std::get<MonitoringRecord>(page.inputs.output.sections[k].record);
    const CurvesInForce& curves = page.curves[k];
    bool smoothed = page.choices[k].smoothed;
    const GridCurve& history = smoothed ? curves.poisson_fit : curves.cum_freq;
    MonitoringVerdict verdict;
    std::size_t n = monitoring.rows.size();
    GridCurve fresh = new_data_curve(monitoring.frequencies);
    double m = number_of(page.inputs.output.description.observation_count);
    // Comes before the arithmetic, which divides by n.
    if (n == 0) {
        verdict.why_not = "no new values were taken";
        return verdict;
    }
    // Written as a negated comparison so that a count that is not a number is turned away along
    // with zero and negative ones.
    if (history.empty() || fresh.empty() || !(m > 0.0)) {
        if (fresh.empty())
            verdict.why_not = "the frequencies do not cover the grid";
        else if (smoothed)
            verdict.why_not = "the fitted Poisson in force (EE = " + curves.ee +
                              ") is not known from the output file";
        else
            verdict.why_not = curves.unknown.empty()
                                  ? "the history's curve is not in the output file"
                                  : curves.unknown;
        return verdict;
    }
    // Up to 100 values the frequencies' two decimals tell each count exactly.
    if (n <= 100) {
        // Each listed frequency is turned back into a whole count. With 30 values, one value is
        // 0.0333 and is listed as 0.03; 0.03 times 30 is 0.9, which rounds to 1, and 1/30 is
        // added. Summing the rounded 0.03 instead would build up an error along the curve.
        double running = 0.0;
        std::vector<double> exact(fresh.size(), 0.0);
        std::size_t r = 0;
        const auto& rows = monitoring.frequencies;
        for (std::size_t j = 0; j < fresh.size(); ++j) {
            // r moves through the rows in step with the grid, so the rows have to be in rising
            // order of index; index 0.50 belongs to grid point 50. Points without a row keep the
            // sum so far.
            if (r < rows.size() &&
                std::lround(number_of(rows[r].index) * 100.0) == static_cast<long>(j)) {
                double count = std::round(number_of(rows[r].new_freq) * static_cast<double>(n));
                running += count / static_cast<double>(n);
                ++r;
            }
            exact[j] = running;
        }
        // The rebuilt curve is used only if it lies within 0.0051 of the one read at every point,
        // which is half a unit of the second decimal and a little slack. One point further off and
        // the curve as read is kept.
        bool agrees = true;
        for (std::size_t j = 0; j < fresh.size(); ++j)
            agrees = agrees && std::fabs(exact[j] - fresh[j]) <= 0.0051;
        if (agrees) fresh = exact;
    }
    double largest = 0.0;
    // Both curves are read at the same grid point, so the history's must be at least as long as
    // the new one.
    for (std::size_t j = 0; j < fresh.size(); ++j)
        largest = std::max(largest, std::fabs(fresh[j] - history[j]));
    KsCriticalValues critical = ks_critical_values(static_cast<int>(n));
    if (!smoothed) {
        // two samples, of n and of the m observations of the history
        double scale = std::sqrt((static_cast<double>(n) + m) / (static_cast<double>(n) * m));
        // The history is itself a sample here, so its size counts too. For n = 25 and m = 100 the
        // scale is the square root of 125/2500, or 0.2236, which gives 0.304 at 5% and 0.364 at
        // 1%.
        critical = {1.36 * scale, 1.63 * scale};
    }
    // Judged on the full values, before they are rounded to three decimals for print; a distance
    // that prints the same as a critical value may therefore fall on either side of it.
    LackOfFitVerdict level = lack_of_fit_verdict(largest, critical);
    verdict.known = true;
    verdict.statistic = string_printf("%.3f", largest);
    verdict.crit5 = string_printf("%.3f", critical.crit5);
    verdict.crit1 = string_printf("%.3f", critical.crit1);
    const char* against = smoothed ? "the fitted Poisson of the history" : "the history";
    // Translates the statistics code's verdict into the one the page uses and adds the words.
    // These are fixed text, which is why the callers set them into the HTML unescaped.
    switch (level) {
        case LackOfFitVerdict::kNotSignificant:
            verdict.verdict = FitVerdict::kNotSignificant;
            verdict.words = std::string("Not significantly different from ") + against;
            break;
        case LackOfFitVerdict::kSignificant5:
            verdict.verdict = FitVerdict::kSignificant5;
            verdict.words =
                std::string("Different from ") + against + ", significant at the 5% level";
            break;
        case LackOfFitVerdict::kHighlySignificant1:
            verdict.verdict = FitVerdict::kHighlySignificant1;
            verdict.words =
                std::string("Different from ") + against + ", highly significant at the 1% level";
            break;
    }
    return verdict;
}

}  // namespace tvx
