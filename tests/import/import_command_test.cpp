// The import as a command: where the history file goes and what it is
// called, never over an existing file unless asked, nothing at all when the
// table is refused, and what the user is told.
#include "import/import_command.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/temp_dir.h"

namespace tvx::testing {
namespace {

namespace fs = std::filesystem;

// What one run leaves behind; status holds -1 until run_import returns its own.
struct CommandRun {
    int status = -1;
    std::string out, err;
};

// Runs the import with its two output streams held in memory, so a test can compare the exact
// text. The streams are separate, which lets a test show that a refusal prints nothing as ordinary
// output.
CommandRun run(const ImportOptions& options) {
    char* out_text = nullptr;
    char* err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    CommandRun result;
    result.status = run_import(options, out, err);
    // The streams must be closed before their text is read: open_memstream brings the pointer and
    // the size up to date only at a flush or a close.
    std::fclose(out);
    std::fclose(err);
    // Copied by size, so a zero byte in the output would not cut the text short.
    result.out.assign(out_text, out_size);
    result.err.assign(err_text, err_size);
    // open_memstream allocates the buffers, but fclose does not release them; that is left to the
    // caller, after the copies are made.
    std::free(out_text);
    std::free(err_text);
    return result;
}

// Options as for a user working in the temporary directory: the input is a name relative to it,
// and messages are expected to show that name without the directory.
ImportOptions in(const TempDir& dir, const std::string& input) {
    ImportOptions options;
    options.directory = dir.path();
    options.input = input;
    return options;
}

// Every entry below the directory by its relative path. Tests compare the whole list, so a
// leftover temporary or backup file fails them as well as a missing one.
std::vector<std::string> listing(const TempDir& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.path()))
        names.push_back(fs::relative(entry.path(), dir.path()).string());
    // Directory iteration has no specified order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

constexpr const char* kGauge = "Nr;Diameter [mm]\r\n1;12,51\r\n2;\"12,47\"\r\n\r\n3;12,6\r\n";

TEST(ImportCommand, WritesTheHistoryAndSaysWhat) {
    TempDir dir;
    dir.write("gauge.csv", kGauge);
    ImportOptions options = in(dir, "gauge.csv");
    options.table.table.columns = {"Diameter [mm]"};
    CommandRun done = run(options);
    EXPECT_EQ(done.status, kImportDone) << done.err;
    // Only the text from the file name onward is compared, so whatever is printed before it does
    // not matter.
    EXPECT_EQ(done.out.substr(done.out.find("gauge.hst")),
              "gauge.hst: 3 values of Diameter (column 2 of gauge.csv), from 12.47 to 12.6.\n");
    EXPECT_EQ(done.err, "");
    // Three values do not fill a history, so the text ends with the quit answer Q.
    EXPECT_EQ(dir.read("gauge.hst"),
              "1        ...Number of Data Values per Observation\n"
              "Diameter ...Name of Variable Number ONE\n 12.51\n 12.47\n 12.60\nQ");
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"gauge.csv", "gauge.hst"}));

    // A single line that is a number is data and not a header: the name falls back to variable1,
    // and the summary says "1 value" in the singular.
    dir.write("one.csv", "12.5\n");
    done = run(in(dir, "one.csv"));
    EXPECT_NE(done.out.find("one.hst: 1 value of variable1 (column 1 of one.csv)"),
              std::string::npos)
        << done.out;

    // The default column here numbers the rows: the summary says so.
    options.table.table.columns.clear();
    // The first run has already written gauge.hst, which would be refused without force, so this
    // run needs a name of its own.
    options.output = "numbers";
    CommandRun counted = run(options);
    EXPECT_NE(counted.out.find(
                  "3 values of Diameter (column 2 of gauge.csv), from 12.47 to 12.6.\nColumn 1 "
                  "counts the rows (0, 1, 2 or 1, 2, 3 ...), so column 2, the first column of "
                  "numbers that does not, was taken; --column chooses another.\n"),
              std::string::npos)
        << counted.out;

    // three decimals: the summary says what two keep, and --scale keeps them
    dir.write("fine.csv", "Gauge\n24.967\n25.033\n25.5\n");
    // 24.967 becomes 24.97 and 25.033 becomes 25.03, each a change of 0.003, while 25.5 stays as
    // it is: 2 of 3 values.
    CommandRun fine = run(in(dir, "fine.csv"));
    EXPECT_NE(fine.out.find("from 24.967 to 25.5.\n2 of 3 values have more than two decimals: "
                            "the history file keeps two; the largest change is 0.003."),
              std::string::npos)
        << fine.out;
    ImportOptions scaled = in(dir, "fine.csv");
    scaled.output = "scaled";
    // Times 1000 the values are 24967, 25033 and 25500, whole numbers that lose nothing to two
    // decimals, so the note about decimals must be absent below.
    scaled.table.scale = 1000;
    CommandRun times = run(scaled);
    EXPECT_NE(times.out.find("3 values of Gauge (column 1 of fine.csv) times 1000, from 24967 to "
                             "25500.\n"),
              std::string::npos)
        << times.out;
    EXPECT_EQ(times.out.find("decimals"), std::string::npos);
}

TEST(ImportCommand, NeverOverAnExistingFileUnlessForced) {
    TempDir dir;
    dir.write("gauge.csv", kGauge);
    dir.write("gauge.hst", "kept");
    CommandRun refused = run(in(dir, "gauge.csv"));
    EXPECT_EQ(refused.status, kImportFailed);
    EXPECT_NE(refused.err.find("gauge.hst exists; --force replaces it"), std::string::npos);
    // The old bytes must survive the refusal: a file truncated first and refused afterwards would
    // fail here.
    EXPECT_EQ(dir.read("gauge.hst"), "kept");

    ImportOptions forced = in(dir, "gauge.csv");
    forced.force = true;
    EXPECT_EQ(run(forced).status, kImportDone);
    EXPECT_TRUE(dir.read("gauge.hst").starts_with("1        ..."));
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"gauge.csv", "gauge.hst"}));

    // Force is still set from above: it replaces a regular file, but not a directory that bears
    // the output's name.
    fs::create_directory(dir.path() / "odd.hst");
    forced.output = "odd";
    CommandRun directory = run(forced);
    EXPECT_EQ(directory.status, kImportFailed);
    EXPECT_NE(directory.err.find("odd.hst is not a regular file"), std::string::npos);
}

TEST(ImportCommand, ARefusedTableWritesNothing) {
    TempDir dir;
    // The bad cell follows two good values, so an import that wrote as it read would leave a
    // partial history for the listing to show.
    dir.write("bad.csv", "v\n1\n2\nx7\n");
    CommandRun refused = run(in(dir, "bad.csv"));
    EXPECT_EQ(refused.status, kImportFailed);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "tolvanex import: bad.csv, line 4, column 1: \"x7\" is not a finite number; "
              "nothing written\n");
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"bad.csv"}));

    CommandRun missing = run(in(dir, "none.csv"));
    EXPECT_EQ(missing.status, kImportFailed);
    EXPECT_EQ(missing.err, "tolvanex import: none.csv: No such file or directory\n");

    CommandRun folder = run(in(dir, "/"));
    EXPECT_EQ(folder.status, kImportFailed);
    EXPECT_EQ(folder.err, "tolvanex import: / is a directory, not a table; name a file in it\n");
}

TEST(ImportCommand, HistoryFileNames) {
    struct Case {
        const char* input;
        const char* output;
        // Relative to the test's directory.
        const char* written;  // "" when the name is refused
    };
    const Case cases[] = {
        {"Messreihe 2024.csv", "", "Messreih.hst"},  // cut as the session cuts base names
        {"gauge.csv", "sub/Run.HST", "sub/Run.hst"},
        {"gauge.csv", "Prüfung", "Prfung.hst"},  // what the picker can show and open
        {"gauge.csv", ".hst", ""},
        {"-", "", ""},  // the standard input has no name to give
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " " + c.output);
        TempDir dir;
        fs::create_directory(dir.path() / "sub");
        // Even the row for "-" gets a file of that name, so its refusal cannot come from a missing
        // file.
        dir.write(c.input, kGauge);
        ImportOptions options = in(dir, c.input);
        options.output = c.output;
        CommandRun result = run(options);
        // A name that cannot be used counts as misuse of the command, a status apart from
        // kImportFailed, which the refused tables above give.
        if (*c.written == '\0') {
            EXPECT_EQ(result.status, kImportMisused);
        } else {
            EXPECT_EQ(result.status, kImportDone) << result.err;
            EXPECT_TRUE(dir.exists(c.written));
        }
    }
}

TEST(ImportCommand, SaysWhichMovingStatisticsToTypeAtTheReplay) {
    TempDir dir;
    dir.write("v.csv", "12\n15\n11\n");
    ImportOptions options = in(dir, "v.csv");
    options.table.answers.moving_option = 2;
    options.table.answers.ewma_weight = 0.5;
    // The weight as the user typed it. The summary must repeat ".5", not a reprinted 0.5, though
    // the number itself is set separately in ewma_weight.
    options.weight_answer = ".5";
    CommandRun done = run(options);
    EXPECT_EQ(done.status, kImportDone) << done.err;
    EXPECT_NE(done.out.find("Replay it in batch mode with moving statistics option 2, weight "
                            ".5 and start-up value -999 (the first value starts up).\n"),
              std::string::npos)
        << done.out;
}

}  // namespace
}  // namespace tvx::testing
