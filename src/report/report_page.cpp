/*
 * Builds the whole report as one HTML string. The helpers append to that same string, so the order
 * of the calls in report_page() is the order on the page: files, process history, numbered
 * sections, pictures. Text from the inputs goes through escape() before it joins the markup, while
 * the style sheet and the pictures are embedded, so the page refers to no other file. Numbers from
 * the output file are copied as text; only the histograms are calculated here, from the history
 * values.
 */
#include "report/report_page.h"

#include <algorithm>

#include "pc/standard_output.h"
#include "stats/summary_statistics.h"

namespace tvx {
namespace {

using Kind = ReportSection::Kind;

// Rows of a listing in one table; longer listings stand side by side.
constexpr std::size_t kRowsPerTable = 50;

// The class names here are the ones the functions below write into the markup, so a change must be
// made in both places. The n class keeps blanks, which holds padded numbers in line. On paper a
// listing changes from a flex box to text columns, two of them or three when it is narrow, so that
// its tables can run on over pages.
constexpr const char* kStyle = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10.5pt; color: #111;
       max-width: 190mm; margin: 12mm auto; padding: 0 6mm; line-height: 1.35; }
h1 { font-size: 17pt; margin: 0 0 2mm; }
h2 { font-size: 13pt; margin: 7mm 0 2mm; border-bottom: 0.4mm solid #445; padding-bottom: 1mm; }
h3 { font-size: 11pt; margin: 4mm 0 1.5mm; }
p.source { margin: 0 0 4mm; color: #333; }
table { border-collapse: collapse; margin: 1mm 0 3mm; }
th, td { border: 0.25mm solid #99a; padding: 0.6mm 2mm; vertical-align: top; }
th { background: #e8e8f0; text-align: left; font-weight: 600; }
td.n, th.n { text-align: right; font-family: "DejaVu Sans Mono", monospace; white-space: pre; }
table.fields th { width: 58mm; }
table.fields td.verdict { max-width: 70mm; }
.listing { display: flex; flex-wrap: wrap; gap: 0 5mm; align-items: flex-start; }
.listing table { font-size: 9pt; }

.verdict.ok { color: #05600f; font-weight: 600; }
.verdict.bad { color: #9a1010; font-weight: 600; }
.bar { display: inline-block; height: 2.6mm; background: #334f9a; vertical-align: middle; }
table.histogram td { border: none; padding: 0 2mm; }
table.histogram td.bars { width: 90mm; }
figure { margin: 3mm 0 6mm; }
figure img { width: 160mm; max-width: 100%; image-rendering: pixelated;
             image-rendering: crisp-edges; border: 0.25mm solid #99a; display: block; }
figcaption { font-size: 9pt; color: #333; margin-top: 1mm; }
.note { color: #444; font-style: italic; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@page { margin: 14mm 12mm; }
@media print {
  body { margin: 0; padding: 0; max-width: none; font-size: 10pt; }
  h2, h3 { break-after: avoid; }
  table.fields, table.histogram, figure { break-inside: avoid; }
  /* listings in newspaper columns that run on from page to page */
  .listing { display: block; column-count: 2; column-gap: 6mm; }
  .listing.narrow { column-count: 3; }
  .listing table { break-inside: avoid; margin-top: 0; font-size: 8.5pt; }
  .listing td, .listing th { padding: 0.3mm 1.5mm; }
  figure img { width: 150mm; }
}
)";

// Works character by character into a new string, so the & of an entity just written is not
// escaped again: a<b becomes a&lt;b. Escaping a text twice would show the entities themselves on
// the page. The double quote is included because results also stand inside quoted attributes; an
// apostrophe is left alone, so such attributes must use double quotes.
std::string escape(const std::string& text) {
    std::string html;
    for (char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

// The colour hangs on the words "not significantly" alone. Any other text, an empty cell included,
// gets the bad class, so a new wording for a good result must contain them or be added here.
std::string verdict_cell(const std::string& verdict) {
    const char* kind = verdict.find("not significantly") != std::string::npos ? "ok" : "bad";
    return string_printf("<td class=\"verdict %s\">%s</td>", kind, escape(verdict).c_str());
}

// Used for field labels and column headings alike; the match is exact, capital letter included.
bool is_verdict(const std::string& label) {
    return label == "Verdict";
}

// An empty list writes nothing at all, not even an empty table, so callers need not test for it.
void fields_table(std::string& html, const std::vector<ReportField>& fields) {
    if (fields.empty()) return;
    html += "<table class=\"fields\">\n";
    for (const ReportField& field : fields) {
        html += "<tr><th>" + escape(field.label) + "</th>";
        html += is_verdict(field.label) ? verdict_cell(field.value)
                                        : "<td class=\"n\">" + escape(field.value) + "</td>";
        html += "</tr>\n";
    }
    html += "</table>\n";
}

// A table of whole rows, as wide as its columns (a row cut short by the end
// of the file keeps its empty cells).
void rows_table(std::string& html, const ReportTable& table, std::size_t from, std::size_t to) {
    html += "<table>\n<thead><tr>";
    for (const std::string& column : table.columns) {
        bool text = is_verdict(column);
        html += (text ? "<th>" : "<th class=\"n\">") + escape(column) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    // The range is half open and rows[r] is not checked, so the caller keeps `to` within the
    // number of rows.
    for (std::size_t r = from; r < to; ++r) {
        html += "<tr>";
        // The columns set the width, not the row: with five columns, a row of three cells gets two
        // empty ones, and cells beyond the last column would be left out.
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            std::string cell = c < table.rows[r].size() ? table.rows[r][c] : "";
            html += is_verdict(table.columns[c]) ? verdict_cell(cell)
                                                 : "<td class=\"n\">" + escape(cell) + "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody></table>\n";
}

void listing(std::string& html, const ReportTable& table, const std::string& title) {
    // The heading is still written, so the reader can tell an empty listing from one that the file
    // does not have.
    if (table.rows.empty()) {
        html += "<h3>" + escape(title) + "</h3>\n<p class=\"note\">No rows.</p>\n";
        return;
    }
    html += "<h3>" + escape(title) + "</h3>\n";
    // Up to three columns count as narrow, which gives three columns of tables in print instead of
    // two.
    html += table.columns.size() <= 3 ? "<div class=\"listing narrow\">\n"
                                      : "<div class=\"listing\">\n";
    // Each part becomes a table with its own heading row: 120 rows make 0-49, 50-99 and 100-119.
    // The min() stops the last part at the end of the rows.
    for (std::size_t from = 0; from < table.rows.size(); from += kRowsPerTable)
        rows_table(html, table, from, std::min(table.rows.size(), from + kRowsPerTable));
    html += "</div>\n";
}

void histogram(std::string& html, const std::vector<float>& values) {
    SummaryStats stats = summarise(values);
    // Tested before any class is read; without spread the note takes the place of the table.
    if (!stats.has_spread()) {
        html += "<p class=\"note\">No histogram: the values do not spread.</p>\n";
        return;
    }
    html +=
        "<table class=\"histogram\">\n<tr><th class=\"n\">LowLimit</th><th class=\"n\">Freq</th>"
        "<th></th></tr>\n";
    // Runs from the highest class down to the lowest. The counter must stay signed, as k >= 0
    // would hold for ever with an unsigned one.
    for (int k = kHistogramClasses - 1; k >= 0; --k) {
        int count = stats.class_count[static_cast<std::size_t>(k)];
        int bar = bar_length(count, stats.max_count);
        // The bar's length becomes a whole percentage of the longest bar. Multiplying by 100
        // before dividing matters: in integers, any shorter bar divided first would give 0. The
        // doubled %% prints one percent sign.
        html += string_printf(
            "<tr><td class=\"n hst\">%9.7g</td><td class=\"n hst\">%3d</td><td class=\"bars\">"
            "<span class=\"bar\" style=\"width:%d%%\"></span></td></tr>\n",
            stats.low[static_cast<std::size_t>(k)], count, bar * 100 / kLongestBar);
    }
    html += "</table>\n";
}

// Shows what the file holds even when data entry did not end: the description comes first, then a
// note if the observation count is missing, then whatever summaries were read.
void process_history(std::string& html, const ReportInputs& inputs) {
    const SessionOutput& output = inputs.output;
    html += "<h2>Process history</h2>\n";
    fields_table(html, output.description);
    if (output.observation_count.empty())
        html += "<p class=\"note\">The output file ends before data entry ended.</p>\n";
    for (std::size_t v = 0; v < output.summaries.size(); ++v) {
        const VariableSummary& summary = output.summaries[v];
        html += "<h3>Sample statistics of " + escape(summary.name) + "</h3>\n";
        fields_table(html, summary.fields);
        // Without history values the statistics are still shown and only the histogram is left
        // out.
        if (!inputs.history) continue;
        const HistoryValues& history = *inputs.history;
        html += "<h3>Histogram of " + escape(summary.name) + "</h3>\n";
        // Summaries and history values are paired by position, not by name: the first summary
        // takes `first` and any later one takes `second`. A change in the order of the summaries
        // would put histograms under the wrong names.
        histogram(html, v == 0 ? history.first : history.second);
    }
    // Written whether or not there are history values, so the note can explain either case.
    if (!inputs.history_note.empty())
        html += "<p class=\"note\">" + escape(inputs.history_note) + "</p>\n";
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added. The headings go into the markup unescaped and must hold no markup characters.
const char* section_heading(Kind kind) {
    switch (kind) {
        case Kind::kRegretFunction:
            return "Regret function";
        case Kind::kIndexFit:
            return "Regret index Poisson fit";
        case Kind::kCompositeFit:
            return "Composite Poisson fit";
        case Kind::kGammaFit:
            return "Gamma Q-Q fit";
        case Kind::kCapability:
            return "Process capability curves";
        case Kind::kLimits:
            return "CC confidence limits";
        case Kind::kMonitoring:
            return "Capability monitoring";
    }
    return "";
}

// The titles of a section's listings, in the order the session writes them.
std::vector<const char*> listing_titles(Kind kind) {
    // section() matches these to the tables by position, so their order must follow that of the
    // tables. Monitoring is the one kind with two.
    switch (kind) {
        case Kind::kIndexFit:
            return {
                "Lack-of-fit to a Poisson: index, observed and cumulative frequencies and "
                "Poisson fit"};
        case Kind::kCompositeFit:
            return {"Composite index, observed and cumulative frequencies and composite fit"};
        case Kind::kGammaFit:
            return {"Order statistics: observed and gamma quantile"};
        case Kind::kCapability:
            return {"Each observation: exptc, noncf, var1, var2 and index"};
        case Kind::kLimits:
            return {"Limits at each index where the curve rises (-1.000: no limit)"};
        case Kind::kMonitoring:
            return {"Frequencies of the new data's index", "Each new observation"};
        case Kind::kRegretFunction:
            break;
    }
    return {};
}

// One rescaling of the index fit: its test beside its objectives and the
// observed values (a row cut short by the end of the file shows what it has).
void index_fit_iteration(std::string& html, const std::vector<std::string>& columns,
                         const std::vector<std::string>& row) {
    // Gives an empty string past the end of the row, so the code below can ask for a cell that was
    // never read.
    auto cell = [&row](std::size_t c) { return c < row.size() ? row[c] : std::string(); };
    html += "<h3>Rescaling iteration " + escape(cell(0)) + "</h3>\n<div class=\"listing\">\n";
    std::vector<ReportField> test;
    // Cell 0 is the iteration number in the heading and cells 1 to 4 are the test. columns[c] is
    // not checked, so the columns must be at least as many as the row's cells.
    for (std::size_t c = 1; c < 5 && c < row.size(); ++c)
        test.push_back({columns[c], row[c]});
    fields_table(html, test);
    if (row.size() > 5) {
        html +=
            "<table>\n<thead><tr><th></th><th class=\"n\">objective</th>"
            "<th class=\"n\">observed</th></tr></thead>\n<tbody>\n";
        // From cell 5 on, the cells come in pairs, objective then observed, and the objective's
        // column names the line. A row of eight cells gives the pairs 5-6 and 7-8, the last with
        // an empty observed value.
        for (std::size_t c = 5; c < row.size(); c += 2)
            html += "<tr><th>" + escape(columns[c]) + "</th><td class=\"n\">" + escape(cell(c)) +
                    "</td><td class=\"n\">" + escape(cell(c + 1)) + "</td></tr>\n";
        html += "</tbody></table>\n";
    }
    html += "</div>\n";
}

// Writes the parts in a fixed order: heading, fields, iterations, closing values, listings. Parts
// that are empty mostly drop out by themselves, so one function serves every kind.
void section(std::string& html, const ReportSection& section, int number) {
    html += string_printf("<h2>%d. %s", number, section_heading(section.kind));
    if (!section.name.empty()) html += ": " + escape(section.name);
    html += "</h2>\n";
    // fields_table() writes nothing for an empty list, so without this note the heading would
    // stand alone.
    if (section.kind == Kind::kRegretFunction && section.fields.empty())
        html += "<p class=\"note\">No parameters.</p>\n";
    fields_table(html, section.fields);
    // An index fit's row holds too many different values for one line, so each becomes a small
    // block; other kinds get one table with a line per iteration.
    if (section.kind == Kind::kIndexFit) {
        for (const std::vector<std::string>& row : section.iterations.rows)
            index_fit_iteration(html, section.iterations.columns, row);
    } else if (!section.iterations.rows.empty()) {
        html += "<h3>Iterations</h3>\n";
        rows_table(html, section.iterations, 0, section.iterations.rows.size());
    }
    fields_table(html, section.closing);
    std::vector<const char*> titles = listing_titles(section.kind);
    for (std::size_t t = 0; t < section.tables.size(); ++t) {
        // A table beyond the known titles still appears, under a general heading. With fewer
        // tables than titles, the remaining titles are not used.
        listing(html, section.tables[t], t < titles.size() ? titles[t] : "Listing");
    }
}

void pictures(std::string& html, const std::vector<ReportPicture>& pictures) {
    if (pictures.empty()) return;
    html += "<h2>Saved plots</h2>\n";
    for (const ReportPicture& picture : pictures) {
        // The file name stands in for an empty title, here and in the alt text.
        html += "<figure>\n<h3>" + escape(picture.title.empty() ? picture.file : picture.title) +
                "</h3>\n";
        // The PNG bytes are written into the page itself as a data address. Base64 text has no
        // quotes or angle brackets, so it needs no escaping.
        html += "<img alt=\"" + escape(picture.title.empty() ? picture.file : picture.title) +
                "\" width=\"640\" height=\"400\" src=\"data:image/png;base64," +
                base64(picture.png) + "\">\n";
        html += "<figcaption>" + escape(picture.file) + ", saved " + escape(picture.saved) +
                "</figcaption>\n</figure>\n";
    }
}

// Unlike the pictures, the heading and table are written even for an empty list.
void files(std::string& html, const std::vector<ReportFile>& files) {
    html +=
        "<h2>Session files</h2>\n<table>\n<thead><tr><th>file</th><th>what it is</th>"
        "<th>holds</th></tr></thead>\n<tbody>\n";
    for (const ReportFile& file : files)
        html += "<tr><td>" + escape(file.name) + "</td><td>" + escape(file.role) + "</td><td>" +
                escape(file.detail) + "</td></tr>\n";
    html += "</tbody></table>\n";
}

}  // namespace

// Turns each three bytes into four digits of six bits, and fills the last group up with = signs.
// No bytes give an empty text.
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups: 5 bytes need (5 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        // Bytes past the end stay 0 in the group. The single byte 0x4D gives 0x4D0000, whose first
        // two digits are 19 and 16, so the text is TQ==.
        if (i + 1 < bytes.size()) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        text += kDigits[(group >> 18) & 63];
        text += kDigits[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return text;
}

std::string report_page(const ReportInputs& inputs) {
    // The page declares UTF-8 and escape() passes other bytes through unchanged, so the input
    // texts must be UTF-8 to show correctly.
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>TolVanex session report: " + escape(inputs.base) + "</title>\n";
    html += std::string("<style>") + kStyle + "</style>\n</head>\n<body>\n";
    html += "<h1>TolVanex session report: " + escape(inputs.base) + "</h1>\n";
    html += "<p class=\"source\">From the output file " + escape(inputs.output_name) +
            ", last written " + escape(inputs.written) +
            ". Every number is as that file holds it; the histograms count the values of "
            "the history file.</p>\n";
    files(html, inputs.files);
    process_history(html, inputs);
    int number = 0;
    // Numbers start at 1 and follow the order of the records. The loop variable must not be named
    // section, as that would hide the function called in the body.
    for (const ReportSection& record : inputs.output.sections)
        section(html, record, ++number);
    pictures(html, inputs.pictures);
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace tvx
