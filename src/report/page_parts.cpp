/*
 * Turns values, listings and verdicts into pieces of HTML that callers join into the page. The
 * functions share no state and return whole strings. Values, cells and column titles are escaped
 * here, whereas a field's label goes in as HTML, so a caller must escape plain text it puts in a
 * label.
 */
#include "report/page_parts.h"

#include <algorithm>

#include "report/glossary.h"
#include "report/html_text.h"
#include "report/section_numbers.h"

namespace tvx {
namespace {

constexpr std::size_t kRowsPerTable = 40;

}  // namespace

std::string fields_table(const std::vector<Field>& fields) {
    if (fields.empty()) return "";
    std::string html = "<table class=\"fields\">\n";
    for (const Field& field : fields) {
        html += "<tr><th>" + field.label + "</th>";
        html += std::string("<td class=\"") + (field.computed ? "c" : "n") + "\">" +
                html_escape(field.value) + "</td></tr>\n";
    }
    return html + "</table>\n";
}

std::string verdict_words(FitVerdict verdict) {
    switch (verdict) {
        case FitVerdict::kNotSignificant:
            return "Not significantly different from the fitted Poisson";
        case FitVerdict::kSignificant5:
            return "Lack of fit significant at the 5% level";
        case FitVerdict::kHighlySignificant1:
            return "Lack of fit highly significant at the 1% level";
    }
    // Reached only by a value outside the three cases, for which a string must still be returned.
    return "";
}

std::string verdict_cell(FitVerdict verdict) {
    const char* kind = verdict == FitVerdict::kNotSignificant ? "ok" : "bad";
    return std::string("<td class=\"verdict ") + kind + "\">" + verdict_words(verdict) + "</td>";
}

std::string section_link(std::size_t k) {
    // The number shown and the anchor both come from section_number, so they agree.
    std::string number = std::to_string(section_number(k));
    return "<a href=\"#s" + number + "\">section " + number + "</a>";
}

std::string listing_tables(const std::vector<Column>& columns, const Rows& rows) {
    if (rows.empty()) return "<p class=\"note\">No rows.</p>\n";
    // The head is built once and repeated on top of each table the listing is cut into.
    std::string head = "<thead><tr>";
    for (const Column& column : columns) {
        std::string title = html_escape(column.title);
        head += "<th class=\"n\">" +
                (column.glossary != nullptr ? glossary_link(column.glossary, title) : title) +
                "</th>";
    }
    head += "</tr></thead>\n";
    // A listing of up to three columns is marked narrow, which the page's style prints in three
    // newspaper columns instead of two.
    std::string html =
        std::string("<div class=\"listing") + (columns.size() <= 3 ? " narrow" : "") + "\">\n";
    // With 100 rows the tables start at 0, 40 and 80, and std::min ends the last one at 100.
    for (std::size_t from = 0; from < rows.size(); from += kRowsPerTable) {
        html += "<table>\n" + head + "<tbody>\n";
        for (std::size_t r = from; r < std::min(rows.size(), from + kRowsPerTable); ++r) {
            html += "<tr>";
            for (const std::string& cell : rows[r])
                html += "<td class=\"n\">" + html_escape(cell) + "</td>";
            html += "</tr>\n";
        }
        html += "</tbody></table>\n";
    }
    return html + "</div>\n";
}

}  // namespace tvx
