// From table to history: the header, the columns chosen, the names, and
// every way a table can be refused, each naming where.
#include "import/table_import.h"

#include <gtest/gtest.h>

#include "import/import_fixture.h"

namespace tvx::testing {
namespace {

std::string numbered_lines(int count, const char* format) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, format, i);
        text += line;
    }
    return text;
}

TableImportOptions columns(std::vector<std::string> wanted, bool pairs = false) {
    TableImportOptions options;
    options.table.columns = std::move(wanted);
    options.table.pairs = pairs;
    return options;
}

TEST(TableImport, ColumnsAndNames) {
    struct Case {
        const char* label;
        std::string table;
        TableImportOptions options;
        const char* history;
    };
    const Case cases[] = {
        {"the first numeric column of the first data row, named by the header",
         "Date;Gauge;Diameter [mm]\n12.03.2024;A7;12,51\n13.03.2024;A7;12,6\n",
         {},
         "1        ...Number of Data Values per Observation\n"
         "Diameter ...Name of Variable Number ONE\n 12.51\n 12.60\nQ"},
        {"a column by name, any case, its name cut to a word of 9 letters",
         "id,Wall thickness.mm,x\n1,2.5,0\n2,2.75,0\n", columns({"wall THICKNESS.mm"}),
         "1        ...Number of Data Values per Observation\n"
         "    Wall ...Name of Variable Number ONE\n  2.50\n  2.75\nQ"},
        {"a column by number, no header: the default name", "1,2.5\n2,3.5\n", columns({"2"}),
         "1        ...Number of Data Values per Observation\n"
         "variable1 ...Name of Variable Number ONE\n  2.50\n  3.50\nQ"},
        {"pairs by name and number, names given, one cut", "a\tb\n1\t2\n3\t4\n",
         [] {
             TableImportOptions o = columns({"b", "1"}, true);
             o.names = {"left.x", "Ärger"};
             return o;
         }(),
         "2        ...Number of Data Values per Observation\n"
         "    left ...Name of Variable Number ONE\n"
         "    rger ...Name of Variable Number TWO\n"
         "  2.00   1.00\n  4.00   3.00\nQ"},
        {"the header forced: a numeric first line is names", "2024\n5\n",
         [] {
             TableImportOptions o;
             o.table.header = HeaderRule::kPresent;
             return o;
         }(),
         "1        ...Number of Data Values per Observation\n"
         "    2024 ...Name of Variable Number ONE\n  5.00\nQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TableImport import = import_string(c.table, c.options);
        EXPECT_EQ(import.history.text, c.history) << describe_input_error("t", import.error);
    }
}

TEST(TableImport, RefusalsNameTheLineAndColumn) {
    struct Case {
        const char* label;
        std::string table;
        TableImportOptions options;
        const char* error;
    };
    const Case cases[] = {
        {"a junk cell",
         "v;w\n1,5;2\n\nabc;3\n",
         {},
         "t, line 4, column 1: \"abc\" is not a finite number"},
        {"an empty cell in the column",
         "a,b\n1,2\n,3\n",
         {},
         "t, line 3, column 1: the cell is empty"},
        {"a short row", "a,b\n1,2\n3\n", columns({"b"}),
         "t, line 3, column 2: the line ends before this column"},
        {"a number with its unit",
         "v\n12.5 mm\n",
         {},
         "t, line 2, column 1: \"12.5 mm\" is not a finite number"},
        {"nan from a database export",
         "v\n1\nNaN\n",
         {},
         "t, line 3, column 1: \"NaN\" is not a finite number"},
        {"an unknown column", "a,b\n1,2\n", columns({"c"}),
         "t: no column is named \"c\"; the header holds \"a\", \"b\""},
        {"a name without a header", "1,2\n", columns({"c"}),
         "t: the file has no header line to find the column \"c\" in; give the column's number"},
        {"no number in the first data row",
         "a,b\nx,y\n",
         {},
         "t, line 2: the first line of data holds no number; choose a column"},
        {"no header: a first line of text is data", "x\n5\n",
         [] {
             TableImportOptions o;
             o.table.header = HeaderRule::kAbsent;
             return o;
         }(),
         "t, line 1, column 1: \"x\" is not a finite number"},
        {"a header and nothing else",
         "a,b\n\n",
         {},
         "t: the file holds a header line and no values"},
        {"nothing at all", "", {}, "t: the file holds no values"},
        {"1201 values",
         "v\n" + numbered_lines(1201, "%d\n"),
         {},
         "t: the file holds 1201 values, more than the 1200 that can be imported; --first takes "
         "the first 1200"},
        {"a moving statistic beyond single precision", "v\n3e38\n-3e38\n",
         [] {
             TableImportOptions o;
             o.answers.moving_option = 1;
             return o;
         }(),
         "t, line 3, column 1: the moving statistic of -3e+38 leaves the range of single "
         "precision"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TableImport import = import_string(c.table, c.options);
        ASSERT_TRUE(import.failed);
        EXPECT_EQ(describe_input_error("t", import.error), c.error);
    }
}

TEST(TableImport, LongFiles) {
    std::string values = "v\n" + numbered_lines(1300, "%d.5\n");
    TableImportOptions first;
    first.table.take_first = true;
    TableImport taken = import_string(values, first);
    ASSERT_FALSE(taken.failed);
    EXPECT_EQ(taken.values_used, 1200u);
    EXPECT_EQ(taken.values_found, 1300u);  // the rows past the history counted, not read
    // A full history ends data entry by itself: no quit answer.
    EXPECT_TRUE(taken.history.text.ends_with("1200.50\n"));
    EXPECT_EQ(taken.history.low[0], 1.5f);
    EXPECT_EQ(taken.history.high[0], 1200.5f);

    // The first value consumed as the start-up value leaves room for 1201.
    TableImportOptions moving;
    moving.answers.moving_option = 1;
    TableImport differences = import_string("v\n" + numbered_lines(1201, "%d\n"), moving);
    ASSERT_FALSE(differences.failed) << differences.error.message;
    EXPECT_TRUE(differences.history.text.ends_with("  1.00 1201.00\n"));
}

}  // namespace
}  // namespace tvx::testing
