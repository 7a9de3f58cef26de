// Tables as spreadsheets and gauges write them, read whole and a byte at a
// time: quotes, the three separators, every line end, blank lines, the
// marks a file may start with, and files that are no table.
#include "import/csv_reader.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

// The rows as "line:cell|line:cell" lines, the reader's error after them.
std::string read_table(const std::string& bytes, char separator, std::size_t chunk) {
    std::string rows;
    // The callback flattens each row as it arrives, so rows delivered before an error stay in the
    // result ahead of the error text. It returns true throughout, which asks for more rows.
    CsvReader reader(separator, [&rows](const CsvRow& row) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k) rows += '|';
            rows += std::to_string(row[k].line);
            rows += ':';
            rows += row[k].text;
        }
        rows += "\n";
        return true;
    });
    // The last piece may be shorter than chunk, since substr clips it. Empty input never reaches
    // feed, and finish alone has to cope with it.
    for (std::size_t at = 0; at < bytes.size(); at += chunk)
        reader.feed(std::string_view(bytes).substr(at, chunk));
    // Needed for a last line without a line end: in "a,b\r\n1,2\r3,4" the row 3,4 is complete only
    // once the reader knows that no more bytes follow.
    reader.finish();
    if (reader.failed())
        rows += "error at " + std::to_string(reader.error().line) + ": " + reader.error().message;
    return rows;
}

TEST(CsvReader, Tables) {
    struct Case {
        const char* label;
        std::string bytes;
        char separator;  // 0: detected
        const char* rows;
    };
    const Case cases[] = {
        {"quoted cells keep separators and doubled quotes", "a,\"b,c\",\"say \"\"hi\"\"\"\n1,2,3\n",
         0, "1:a|1:b,c|1:say \"hi\"\n2:1|2:2|2:3\n"},
        {"semicolons win over decimal commas", "x;y\n1,5;2,25\n", 0, "1:x|1:y\n2:1,5|2:2,25\n"},
        {"tabs win, and empty cells between them stay", "a\t\tb\n1 2\t3\t\n", 0,
         "1:a|1:|1:b\n2:1 2|2:3|2:\n"},
        {"a single column", "12.5\n13\n", 0, "1:12.5\n2:13\n"},
        {"blank lines are skipped, their lines still counted", "\n  \na;b\n\r\n\n1;2\n", 0,
         "3:a|3:b\n6:1|6:2\n"},
        {"CR LF, lone CR and no line end at the end", "a,b\r\n1,2\r3,4", 0,
         "1:a|1:b\n2:1|2:2\n3:3|3:4\n"},
        {"a quoted cell over lines starts where it starts", "n,note\n1,\"two\r\nlines\"\n2,x\n", 0,
         "1:n|1:note\n2:1|2:two\r\nlines\n4:2|4:x\n"},
        {"blanks around a cell go, blanks inside quotes stay", " a , \" b \" \n", 0, "1:a|1: b \n"},
        {"a spreadsheet's UTF-8 mark is not part of the first cell", "\xEF\xBB\xBFname\n1\n", 0,
         "1:name\n2:1\n"},
        {"a spreadsheet's line naming the separator", "sep=;\r\na,b;c\r\n", 0, "2:a,b|2:c\n"},
        {"the separator given is taken", "1,5;2\n", ',', "1:1|1:5;2\n"},
        {"a separator inside quotes on the first line does not count", "\"a;b\",c\n", 0,
         "1:a;b|1:c\n"},
        {"UTF-16 text is refused", "\xFF\xFEn\0a\0", 0,
         "error at 0: the file is UTF-16 text; save it as CSV in UTF-8, or as plain text"},
        {"NUL bytes are refused", std::string("N\0r\0\n", 5), 0,
         "error at 0: the file holds NUL bytes: it is not a text file (UTF-16 text, perhaps)"},
        {"an unclosed quote swallowing a long file stops at the cell limit",
         "v\n\"" + std::string(kMaxCsvCellBytes + 10, 'x'), 0,
         "1:v\nerror at 2: a cell is longer than 1048576 bytes"},
        {"an empty file", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A chunk one byte longer than the input hands it over in a single feed.
        EXPECT_EQ(read_table(c.bytes, c.separator, c.bytes.size() + 1), c.rows);
        // Single bytes split CR LF, doubled quotes and the UTF-8 mark across calls, so state must
        // survive between feeds. The case at the cell limit, over a million bytes, is left out of
        // this slow pass.
        if (c.bytes.size() < 1000) {
            EXPECT_EQ(read_table(c.bytes, c.separator, 1), c.rows) << "fed a byte at a time";
        }
    }
}

TEST(CsvReader, StopsWhenTheRowsAreEnough) {
    int rows = 0;
    CsvReader reader(0, [&rows](const CsvRow&) { return ++rows < 2; });
    EXPECT_FALSE(reader.feed("1\n2\n3\n4\n"));
    EXPECT_TRUE(reader.finish());
    EXPECT_EQ(rows, 2);
}

TEST(CsvReader, RowsBeyondTheLimitAreRefused) {
    std::string line;
    // Each cell has 100 bytes, far below the cell limit, so the refusal has to come from the limit
    // on the whole line. No part of the row is delivered before the error.
    for (int k = 0; k < 40000; ++k)
        line += std::string(100, 'x') + ",";
    EXPECT_EQ(read_table(line + "\n", 0, 4096),
              "error at 1: the line holds more than 4194304 bytes");
}

TEST(CsvReader, SeparatorOfTheFirstLine) {
    // A tab wins over a semicolon and a semicolon over a comma, whichever comes first in the line.
    EXPECT_EQ(detect_separator("a\tb;c,d"), '\t');
    EXPECT_EQ(detect_separator("1,5;2,5"), ';');
    EXPECT_EQ(detect_separator("a,b"), ',');
    EXPECT_EQ(detect_separator("12.5"), kOneColumn);  // one column, decimal commas allowed
    EXPECT_EQ(detect_separator("\"a;b\",c"), ',');
}

}  // namespace
}  // namespace tvx
