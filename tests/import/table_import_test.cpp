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
        // snprintf cuts a piece at 63 characters instead of overrunning the buffer.
        std::snprintf(line, sizeof line, format, i);
        text += line;
    }
    return text;
}

// Options that choose columns. Each entry is text, either a header name or a column number counted
// from 1; pairs asks for two variables per observation.
TableImportOptions columns(std::vector<std::string> wanted, bool pairs = false) {
    TableImportOptions options;
    options.table.columns = std::move(wanted);
    options.table.pairs = pairs;
    return options;
}

// Compares the whole history text, so the name lines, the padding, the order of the values and the
// closing Q are all checked at once. The rows show names cut at a space or a point, as "Wall
// thickness.mm" to Wall, and long ones at nine letters, as Durchmesser to Durchmess. A value wider
// than six characters, such as 1234.56, is written in full.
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
             // The order asked for decides the order in the history, not the order in the file: b
             // comes first, so the row "1 2" is written as 2.00 1.00.
             TableImportOptions o = columns({"b", "1"}, true);
             o.names = {"left.x", "Ärger"};
             return o;
         }(),
         "2        ...Number of Data Values per Observation\n"
         "    left ...Name of Variable Number ONE\n"
         "    rger ...Name of Variable Number TWO\n"
         "  2.00   1.00\n  4.00   3.00\nQ"},
        {"quoted decimal commas in a comma table, beside a row counter",
         "\"10,5\",\"1\"\n\"10,7\",\"2\"\n\"-7,11\",\"3\"\n",
         {},
         "1        ...Number of Data Values per Observation\n"
         "variable1 ...Name of Variable Number ONE\n 10.50\n 10.70\n -7.11\nQ"},
        {"points between thousands before decimal commas, and without them, in one column",
         "Durchmesser\n1.234,56\n999,5\n1.234.567\n",
         {},
         "1        ...Number of Data Values per Observation\n"
         "Durchmess ...Name of Variable Number ONE\n1234.56\n999.50\n1234567.00\nQ"},
        {"commas between thousands before a decimal point, quoted in a comma table",
         "w,d\n1,\"1,234.5\"\n2,12.25\n", columns({"d"}),
         "1        ...Number of Data Values per Observation\n"
         "       d ...Name of Variable Number ONE\n1234.50\n 12.25\nQ"},
        {"a point and three decimals where no cell writes a decimal comma",
         "v;w\n1.234;x\n5;y\n",
         {},
         "1        ...Number of Data Values per Observation\n"
         "       v ...Name of Variable Number ONE\n  1.23\n  5.00\nQ"},
        {"the header forced: a numeric first line is names", "2024\n5\n",
         [] {
             TableImportOptions o;
             // Without this rule a numeric first line can be taken as data, as in the row above
             // that has no header; here 2024 must become the name and leave 5 as the only value.
             o.table.header = HeaderRule::kPresent;
             return o;
         }(),
         "1        ...Number of Data Values per Observation\n"
         "    2024 ...Name of Variable Number ONE\n  5.00\nQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture hands the table over at most 7 bytes at a time, so cells, quoted text and
        // line ends are split between reads. "Date;Gauge", for instance, is first seen as
        // "Date;Ga".
        TableImport import = import_string(c.table, c.options);
        // If an import is refused here, the text differs and the message gives the reason for the
        // refusal.
        EXPECT_EQ(import.history.text, c.history) << describe_input_error("t", import.error);
    }
}

// The full message is compared, with "t" standing as the file name, so a change of wording in the
// import must be made here too. Some messages give a line and column, some a line alone, and those
// about the table as a whole neither.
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
         "t, line 3: the line holds 1 cell where the header holds 2: one is missing (decimal "
         "commas? --sep ';' reads them)"},
        {"one column of decimal commas, no header, the comma taken for the separator",
         "-30,39\n-23\n",
         {},
         "t, line 2: the line holds 1 cell where the first line holds 2: one is missing (decimal "
         "commas? --sep ';' reads them)"},
        {"a row with a cell more than the header",
         "a;b\n1;2\n3;4;5\n",
         {},
         "t, line 3, column 3: the line holds more cells than the 2 of the header"},
        {"one column split by a comma found in the data",
         "Diameter\n10;25\n",
         {},
         "t, line 2, column 2: the line holds more cells than the 1 of the header"},
        {"a cell more than the first line, no header",
         "1,2\n3,4,5\n",
         {},
         "t, line 2, column 3: the line holds more cells than the 2 of the first line (decimal "
         "commas? --sep ';' reads them)"},
        {"two whole numbers on every line, the comma found",
         "10,25\n9,5\n11,75\n",
         {},
         "t, line 1: the lines hold numbers split by a comma, as 10,25, which may be one value "
         "with a decimal comma: --sep ';' reads them so, --column 1 takes the first of two "
         "columns"},
        {"grouped decimal commas in one column, no header, the comma found",
         "1.234,56\n2.345,67\n",
         {},
         "t, line 1: the lines hold numbers split by a comma, as 1.234,56, which may be one "
         "value with a decimal comma: --sep ';' reads them so, --column 1 takes the first of two "
         "columns"},
        {"decimal commas with and without grouping, no header, the comma found",
         "999,5\n1.234,5\n",
         {},
         "t, line 1: the lines hold numbers split by a comma, as 999,5, which may be one value "
         "with a decimal comma: --sep ';' reads them so, --column 1 takes the first of two "
         "columns"},
        {"a point and three decimals in a column of decimal commas",
         "d\n999,5\n1.234\n",
         {},
         "t, line 3, column 1: \"1.234\" may be a decimal or a number of thousands: the column "
         "writes decimal commas (line 2), with which a point groups thousands; write it without "
         "the point, or with a comma"},
        {"a quoted comma and three decimals in a column of decimal points",
         "n,d\n1,12.5\n2,\"1,234\"\n", columns({"d"}),
         "t, line 3, column 2: \"1,234\" may be a decimal or a number of thousands: the column "
         "writes decimal points (line 2), with which a comma groups thousands; write it without "
         "the comma, or with a point"},
        {"an empty first cell in the column of numbers: that column, not the next",
         "diam,temp\n,20.5\n10.1,20.6\n",
         {},
         "t, line 2, column 1: the cell is empty"},
        {"N/A first in the column of numbers",
         "diam,temp\nN/A,20.5\n10.1,20.6\n10.2,20.7\n",
         {},
         "t, line 2, column 1: \"N/A\" marks a missing value, and the history has no place for "
         "one"},
        {"a number no float holds",
         "v\n1\n3.5e38\n",
         {},
         "t, line 3, column 1: \"3.5e38\" is beyond the range of single precision, which ends at "
         "3.40282e+38"},
        {"a scale that leaves single precision", "v\n1e37\n",
         [] {
             TableImportOptions o;
             // 1e37 is itself within single precision, but times 1000 it is 1e40, past the limit
             // of about 3.4e38; the check must therefore look at the scaled value too.
             o.scale = 1000;
             return o;
         }(),
         "t, line 2, column 1: \"1e37\" times 1000 leaves the range of single precision"},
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
        {"no column of numbers",
         "a,b\nx,y\n1,z\nw,v\n",
         {},
         "t: no column holds numbers on most of its lines; choose a column"},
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
        // An ASSERT leaves the whole test, so the rows after a table that was wrongly accepted are
        // not run.
        ASSERT_TRUE(import.failed);
        EXPECT_EQ(describe_input_error("t", import.error), c.error);
    }
}

// With no column named, the first column of numbers that does not count the
// rows, and how it was chosen; and what the two decimals change.
TEST(TableImport, DefaultColumnAndLostDecimals) {
    struct Case {
        const char* label;
        std::string table;
        // The column expected to be taken, counted from 1.
        int column;
        ColumnReason reason;
        // The column found to count the rows, or 0 for none. It is set even when that column is
        // taken for want of another, as in the row "a counter alone is taken".
        int counter;
        // How many values differ from what two decimals keep.
        std::size_t changed;
        // The largest such difference: 24.967 kept as 24.97 gives 0.003, and 1.005 gives 0.005
        // whichever way it is rounded.
        double largest;
        std::size_t beyond = 0;  // values single precision cannot hold
        int sparse = 0;          // a column passed over for its text
    };
    // The rows mark the edges of the choice. 1, 2, 3 or 0, 1, 2 counts the rows, but 1, 2 is too
    // short and 1, 2, 4 skips, so those columns are taken as measurements. In the last row the
    // column ok, 7, ok has one number in three cells and is passed over as sparse; the reason
    // stays kFirstNumbers, since no counter was involved. 3.4e38 is counted as beyond precision
    // and not among the changed values.
    const Case cases[] = {
        {"measurements first", "d,n\n2.5,1\n3,2\n4,3\n", 1, ColumnReason::kFirstNumbers, 0, 0, 0},
        {"a counter from 1 passed over", "n;d\n1;24,967\n2;25,033\n3;25\n", 2,
         ColumnReason::kPastCounter, 1, 2, 0.003},
        {"a counter from 0, then text, then values", "n,x,d\n0,a,1.005\n1,b,2\n2,c,3\n", 3,
         ColumnReason::kPastCounter, 1, 1, 0.005},
        {"a counter alone is taken", "n\n1\n2\n3\n", 1, ColumnReason::kOnlyCounter, 1, 0, 0},
        {"two rows are too few to count", "n,d\n1,5\n2,6\n", 1, ColumnReason::kFirstNumbers, 0, 0,
         0},
        {"a count that skips is no counter", "n,d\n1,5\n2,6\n4,7\n", 1, ColumnReason::kFirstNumbers,
         0, 0, 0},
        {"more digits than single precision holds are no lost decimals", "v\n3.4e38\n24.967\n", 1,
         ColumnReason::kFirstNumbers, 0, 1, 0.003, 1},
        {"a column of more text than numbers is passed over, and named",
         "note,d\nok,2.5\n7,3\nok,4\n", 2, ColumnReason::kFirstNumbers, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Default options: no column is named, so the import must choose one itself.
        TableImport import = import_string(c.table, {});
        ASSERT_FALSE(import.failed) << describe_input_error("t", import.error);
        EXPECT_EQ(import.columns, std::vector<int>{c.column});
        EXPECT_EQ(import.column_reason, c.reason);
        EXPECT_EQ(import.counter_column, c.counter);
        EXPECT_EQ(import.decimals.changed, c.changed);
        // The difference comes from binary arithmetic and need not equal the decimal 0.003
        // exactly, hence the small tolerance.
        EXPECT_NEAR(import.decimals.largest, c.largest, 1e-9);
        EXPECT_EQ(import.decimals.beyond_precision, c.beyond);
        EXPECT_EQ(import.sparse_column.column, c.sparse);
    }
    // an error in the column that would be taken is the import's error
    TableImport bad = import_string("n,d\n1,5\n2,x\n3,7\n", {});
    // Column 1 counts the rows and is passed over. Column 2 holds numbers on two of its three
    // lines, enough to be the column of numbers, so x is reported as an error in it; the import
    // must not fall back to the counter to avoid the error.
    ASSERT_TRUE(bad.failed);
    EXPECT_EQ(describe_input_error("t", bad.error),
              "t, line 3, column 2: \"x\" is not a finite number");
}

// The limit of 1200 observations from both sides: a longer file cut on request, and a file one
// value longer that still fits because a moving statistic uses up its first value.
TEST(TableImport, LongFiles) {
    // 1300 values from 1.5 to 1300.5, so a value shows by itself which row it came from.
    std::string values = "v\n" + numbered_lines(1300, "%d.5\n");
    TableImportOptions first;
    // Without this, a file past the limit is refused, as the row "1201 values" above shows.
    first.table.take_first = true;
    TableImport taken = import_string(values, first);
    ASSERT_FALSE(taken.failed);
    EXPECT_EQ(taken.values_used, 1200u);
    EXPECT_EQ(taken.values_found, 1300u);  // the rows past the history counted, not read
    // A full history ends data entry by itself: no quit answer.
    EXPECT_TRUE(taken.history.text.ends_with("1200.50\n"));
    // The range covers only the values used: the high is 1200.5, though the file goes on to
    // 1300.5. Halves are exact in binary, so plain equality is enough.
    EXPECT_EQ(taken.history.low[0], 1.5f);
    EXPECT_EQ(taken.history.high[0], 1200.5f);

    // The first value consumed as the start-up value leaves room for 1201.
    TableImportOptions moving;
    moving.answers.moving_option = 1;
    // The same 1201 whole numbers are refused above without a moving statistic. Here 1 is consumed
    // at the start, and 2 to 1201 make exactly 1200 observations.
    TableImport differences = import_string("v\n" + numbered_lines(1201, "%d\n"), moving);
    ASSERT_FALSE(differences.failed) << differences.error.message;
    // The last observation is the difference 1201 - 1200 = 1, followed by the value itself. The
    // history is full, so again no Q follows.
    EXPECT_TRUE(differences.history.text.ends_with("  1.00 1201.00\n"));
}

}  // namespace
}  // namespace tvx::testing
