// The pieces the page is built of: tables of values, listings, verdicts
// and the links between sections.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/session_output.h"

namespace tvx {

// A row of a table of values: its label (HTML) and the value's text. A
// value of the output file is shown as it stands there; `computed` marks
// one the report works out itself.
struct Field {
    std::string label;
    std::string value;
    bool computed = false;
};

std::string fields_table(const std::vector<Field>& fields);

std::string verdict_words(FitVerdict verdict);
// The verdict in a table cell, marked as a fit or as a lack of fit.
std::string verdict_cell(FitVerdict verdict);

// "section N" linked to it.
std::string section_link(std::size_t k);

struct Column {
    const char* title;     // as the output file heads it
    const char* glossary;  // the glossary entry it links to; null for none
};

using Rows = std::vector<std::vector<std::string>>;

// A listing of the output file in tables of at most 40 rows, side by side
// on the screen and in newspaper columns in print.
std::string listing_tables(const std::vector<Column>& columns, const Rows& rows);

}  // namespace tvx
