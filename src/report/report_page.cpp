/*
 * Builds the whole report as one HTML string with its style and pictures inside it. report_page
 * sets up a PageContext from the inputs, then appends the summary, the process history, the
 * analyses in file order, the glossary and two appendices. The context carries the curves,
 * pictures and plot choices worked out beforehand, and is handed on from one analysis to the next
 * so that they can share what was already shown. Text from the inputs is escaped where it enters
 * the markup, or by fields_table.
 */
#include "report/report_page.h"

#include "pc/standard_output.h"
#include "report/glossary.h"
#include "report/html_text.h"
#include "report/page_context.h"
#include "report/page_parts.h"
#include "report/section_numbers.h"
#include "stats/summary_statistics.h"

namespace tvx {
namespace {

// The page on the screen, and printed on A4 or Letter (the printer's paper:
// margins and widths fit both), with page numbers of its own in the page
// margins, so that the browser's header and footer can be left off.
constexpr const char* kStyle = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10.5pt; color: #111;
       max-width: 200mm; margin: 10mm auto; padding: 0 6mm; line-height: 1.35; background: #fff; }
h1 { font-size: 17pt; margin: 0 0 1.5mm; }
h2 { font-size: 13pt; margin: 7mm 0 2mm; border-bottom: 0.4mm solid #445; padding-bottom: 1mm; }
h3 { font-size: 11pt; margin: 4mm 0 1.5mm; }
p { margin: 1.5mm 0; }
p.source { margin: 0 0 3mm; color: #333; }
p.where { color: #555; font-size: 9pt; margin: 0 0 2mm; }
a { color: #1a3f8f; }
a.term { color: inherit; text-decoration: underline dotted #889; }
table { border-collapse: collapse; margin: 1mm 0 3mm; }
th, td { border: 0.25mm solid #99a; padding: 0.6mm 2mm; vertical-align: top; }
th { background: #eceef4; text-align: left; font-weight: 600; }
td.n, th.n, td.c { text-align: right; font-family: "DejaVu Sans Mono", monospace; white-space: pre; }
span.v { font-family: "DejaVu Sans Mono", monospace; }
table.fields th { font-weight: normal; background: #f3f4f8; }
table.fields th .meaning { color: #555; font-size: 9pt; }
table.summary { width: 100%; }
table.summary > tbody > tr > th { width: 33mm; font-weight: 600; }
table.summary td.to { width: 24mm; font-size: 9pt; }
table.glance { margin: 1mm 0; }
.verdict.ok { color: #05600f; font-weight: 600; }
.verdict.bad { color: #9a1010; font-weight: 600; }
.result { display: grid; grid-template-columns: minmax(0, 1fr) 100mm; gap: 5mm; align-items: start; }
.facts table { max-width: 100%; }
figure { margin: 0; }
figure.plot svg { width: 100mm; height: auto; display: block; border: 0.25mm solid #bbb; }
figcaption { font-size: 8.5pt; color: #333; margin-top: 1mm; }
.listing { display: flex; flex-wrap: wrap; gap: 0 5mm; align-items: flex-start; }
.listing table { font-size: 9pt; }
.repeat { color: #444; font-style: italic; }
.note { color: #444; font-style: italic; }
.bar { display: inline-block; height: 2.6mm; background: #334f9a; vertical-align: middle; }
table.histogram td { border: none; padding: 0 2mm; }
table.histogram td.bars { width: 90mm; }
dl.glossary dt { font-weight: 600; margin-top: 2mm; }
dl.glossary dd { margin: 0.5mm 0 0 6mm; }
figure.saved { margin: 3mm 0 5mm; }
figure.saved img { width: 150mm; max-width: 100%; image-rendering: pixelated;
                   image-rendering: crisp-edges; border: 0.25mm solid #99a; display: block; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@page { margin: 15mm 13mm 17mm;
        @bottom-right { content: "page " counter(page) " of " counter(pages);
                        font: 8pt "DejaVu Sans", Arial, sans-serif; color: #444; } }
@media print {
  body { margin: 0; padding: 0; max-width: none; font-size: 9.5pt; }
  a { color: inherit; text-decoration: none; }
  h2, h3, dl.glossary dt { break-after: avoid; }
  table.fields, table.summary tr, table.histogram, table.iterations, figure, .result, .lead,
  dl.glossary dt, dl.glossary dd { break-inside: avoid; }
  .listing { display: block; column-count: 2; column-gap: 6mm; }
  .listing.narrow { column-count: 3; }
  .listing table { break-inside: avoid; margin-top: 0; font-size: 8.5pt; }
  .listing td, .listing th { padding: 0.2mm 1.5mm; }
  figure.saved img { width: 130mm; }
}
)";

// The first picture of section k with known choices decides; one whose choices are not known is
// passed over in favour of a later one. With none the result is a default PlotChoices.
PlotChoices choices_of(const ReportInputs& inputs, std::size_t k) {
    for (const SavedPicture& picture : inputs.pictures)
        if (picture.section == k && picture.choices.known) return picture.choices;
    return {};
}

void histogram(std::string& html, const std::vector<float>& values) {
    SummaryStats stats = summarise(values);
    // Values without spread add nothing to html, not even the table's heading.
    if (!stats.has_spread()) return;
    html +=
        "<table class=\"histogram\">\n<tr><th class=\"n\">LowLimit</th><th "
        "class=\"n\">Freq</th><th></th></tr>\n";
    // The classes run from the last to the first, so the table has the last class on top.
    for (int k = kHistogramClasses - 1; k >= 0; --k) {
        int count = stats.class_count[static_cast<std::size_t>(k)];
        int bar = bar_length(count, stats.max_count);
        // The bar is multiplied by 100 before the division, because integer division would
        // otherwise give 0 for each bar shorter than kLongestBar. A bar of half that length gets a
        // width of 50%.
        html += string_printf(
            "<tr><td class=\"c\">%9.7g</td><td class=\"c\">%3d</td><td class=\"bars\">"
            "<span class=\"bar\" style=\"width:%d%%\"></span></td></tr>\n",
            stats.low[static_cast<std::size_t>(k)], count, bar * 100 / kLongestBar);
    }
    html += "</table>\n";
}

std::string process_history(const ReportInputs& inputs) {
    const SessionOutput& output = inputs.output;
    const ProcessDescription& d = output.description;
    // The id has the form "s" and a number, the one that the links of section_link point to.
    std::string html = string_printf("<section id=\"s%d\">\n<h2>%d. Process history</h2>\n",
                                     kHistorySectionNumber, kHistorySectionNumber);
    std::vector<Field> fields = {{"Values per observation", d.values_per_obs}};
    // Records the output file may lack are empty strings, and their rows are left out rather than
    // shown blank.
    if (!d.moving_option.empty()) fields.push_back({"Moving statistics option", d.moving_option});
    if (!d.ewma_weight.empty()) fields.push_back({"Short-term-memory weight", d.ewma_weight});
    if (!d.startup_value.empty())
        fields.push_back({"Start-up value (-999: none)", d.startup_value});
    fields.push_back({"Variable one", d.name_one});
    if (!d.name_two.empty()) fields.push_back({"Variable two", d.name_two});
    fields.push_back({"Historical observations", d.observation_count});
    html += fields_table(fields);
    if (d.listed_observations > 0)
        html += "<p class=\"note\">The output file lists the " +
                std::to_string(d.listed_observations) + " observations as they were entered.</p>\n";
    for (const VariableStatistics& s : output.statistics) {
        // The variable's name goes straight into the markup here and so is escaped on the spot;
        // the values below are escaped by fields_table.
        html += "<div class=\"lead\">\n<h3>" + glossary_link("statistics", "Sample statistics") +
                " of " + html_escape(s.name) +
                "</h3>\n<div class=\"result\">\n<div class=\"facts\">\n";
        html += fields_table({{"Number of values", s.count},
                              {"Mean", s.mean},
                              {"Standard deviation", s.std_dev},
                              {"Maximum", s.maximum},
                              {"Minimum", s.minimum}});
        html += "</div>\n<div>\n";
        // The table beside it needs the output file alone, but the histogram needs the values
        // themselves, so it is drawn only when the inputs carry a history. Without one the second
        // cell of the layout stays empty.
        if (inputs.history) {
            html += "<p class=\"note\">The 20-class histogram of the history's values:</p>\n";
            histogram(html, s.variable == 1 ? inputs.history->var1 : inputs.history->var2);
        }
        html += "</div>\n</div>\n</div>\n";
    }
    // The note does not depend on whether a history is present, so it can stand below histograms
    // as well as in place of them.
    if (!inputs.history_note.empty())
        html += "<p class=\"note\">" + html_escape(inputs.history_note) + "</p>\n";
    return html + "</section>\n";
}

std::string pictures(const PageContext& page) {
    const std::vector<SavedPicture>& pictures = page.inputs.pictures;
    std::string html =
        "<section id=\"pictures\">\n<h2>Appendix A. The plots as the session saved "
        "them</h2>\n";
    // The appendix keeps its heading when there are no pictures, so that its place and its id
    // exist in every report.
    if (pictures.empty())
        return html +
               "<p class=\"note\">No plot of this session was saved (S on a plot).</p>\n"
               "</section>\n";
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const SavedPicture& picture = pictures[p];
        // A picture without a title goes under its file name, in both the heading and the
        // alternative text.
        std::string title = picture.title.empty() ? picture.file : picture.title;
        html += "<figure class=\"saved\" id=\"a" + std::to_string(p + 1) + "\">\n<h3>A." +
                std::to_string(p + 1) + " " + html_escape(title) + "</h3>\n";
        // The PNG is written into the page as a data address, so the report needs no picture files
        // beside it. The size given is twice the 320x200 of a saved plot.
        html += "<img alt=\"" + html_escape(title) +
                "\" width=\"640\" height=\"400\" src=\"data:image/png;base64," +
                base64(picture.png) + "\">\n";
        html +=
            "<figcaption>" + html_escape(picture.file) + ", saved " + html_escape(picture.saved);
        // A known section gives a link to its analysis; failing that, a match made by the files'
        // times is named as such, and otherwise the caption ends after the time of saving.
        if (picture.section != kNoSection)
            html += "; the plot of " + section_link(picture.section);
        else if (picture.by_file_times)
            html += "; saved while " + html_escape(page.inputs.output_name) +
                    " was written, by the files' times";
        html += ".</figcaption>\n</figure>\n";
    }
    return html + "</section>\n";
}

// With no files the table still has its heading row, over an empty body.
std::string files(const std::vector<ReportFile>& files) {
    std::string html =
        "<section id=\"files\">\n<h2>Appendix B. Files of the session</h2>\n<table>\n<thead><tr>"
        "<th>file</th><th>what it is</th><th>holds</th></tr></thead>\n<tbody>\n";
    for (const ReportFile& file : files)
        html += "<tr><td>" + html_escape(file.name) + "</td><td>" + html_escape(file.role) +
                "</td><td>" + html_escape(file.detail) + "</td></tr>\n";
    return html + "</tbody></table>\n</section>\n";
}

}  // namespace

// The context keeps a reference to the inputs and no copy, so they must outlive it. Both curves
// and pictures_of are ready before the body runs, which relies on pictures_of having a list for
// each section.
PageContext::PageContext(const ReportInputs& inputs)
    : inputs(inputs),
      curves(curves_in_force(inputs.output)),
      pictures_of(inputs.output.sections.size()) {
    // kNoSection is the largest std::size_t, so this one comparison also leaves out pictures that
    // belong to no section. The lists hold indexes into inputs.pictures, in rising order.
    for (std::size_t p = 0; p < inputs.pictures.size(); ++p)
        if (inputs.pictures[p].section < pictures_of.size())
            pictures_of[inputs.pictures[p].section].push_back(p);
    // One entry is added for each section, known or not, so that choices can be indexed by the
    // section's number k.
    for (std::size_t k = 0; k < inputs.output.sections.size(); ++k)
        choices.push_back(choices_of(inputs, k));
}

// Three bytes make four digits of six bits, and the last group is filled up with "=". The single
// byte 0x4D gives 19 and 16 as its digits, which are T and Q, so the text is "TQ==".
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // The count of groups is rounded up: 4 bytes give (4 + 2) / 3 = 2 groups and 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes missing from the last group leave zero bits in their places, and the digits that
        // would hold nothing else become "=" below.
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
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
    // The context lives for this one call, and so do the marks of what was shown: a second report
    // starts afresh.
    PageContext page(inputs);
    std::string title = "TolVanex session report: " + inputs.base;
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    // A style element does not decode character references, so the title goes through css_string
    // for the page margin, and through html_escape for the title element and the heading.
    html += "<title>" + html_escape(title) + "</title>\n<style>" + kStyle;
    // the report's name in the top margin of every printed page
    html += "@page { @top-left { content: \"" + css_string(title) +
            "\"; font: 8pt \"DejaVu Sans\", Arial, sans-serif; color: #444; } }\n";
    html += "</style>\n</head>\n<body>\n<h1>" + html_escape(title) + "</h1>\n";
    html += "<p class=\"source\">From the output file " + html_escape(inputs.output_name) + " (" +
            std::to_string(inputs.output.lines) + " lines), last written " +
            html_escape(inputs.written) +
            ". Every number in the tables is as that file holds it, but where a table says it is "
            "worked out here; the plots are drawn from those numbers. The words of the tables "
            "are explained in the <a href=\"#glossary\">glossary</a>.</p>\n";
    // The summary takes the context as const and comes before the analyses, so it can rest on what
    // the constructor set up but not on figures or listings already counted.
    html += summary_section(page);
    html += process_history(inputs);
    // The analyses change the shared context as they are written, so they must run in file order:
    // a listing or plot counts as a repeat only when an earlier section has shown it.
    for (std::size_t k = 0; k < inputs.output.sections.size(); ++k)
        html += analysis_section(page, k);
    html += glossary_section("Glossary");
    // This appendix writes the ids a1, a2 and so on from the order of inputs.pictures, the same
    // order that the indexes in pictures_of refer to.
    html += pictures(page);
    html += files(inputs.files);
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace tvx
