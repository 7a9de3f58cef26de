/*
 * Carries out one import from options to exit code: it settles the output name, opens the input,
 * hands import_table a reader for its bytes, passes the finished history text to
 * write_history_file and prints a summary. The order matters: a name that cannot work is refused
 * before the input is opened, and the writer is reached only after the table was accepted. The
 * text builders above run_import share no state and only turn the import or the options into
 * sentences; those for notes give an empty string when there is nothing to say.
 */
#include "import/import_command.h"

#include <cerrno>
#include <cstring>

#include "console/files/file_names.h"
#include "import/history_output.h"
#include "pc/standard_output.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

void report(std::FILE* err, const std::string& message) {
    std::fprintf(err, "tolvanex import: %s\n", message.c_str());
}

// "values of Diameter (column 3 of data.csv)"; for pairs both names.
std::string what_was_taken(const TableImport& import, const std::string& input) {
    const HistoryAnswers& answers = import.answers;
    // With 100 rows used of 130 found this starts "the first 100 of 130 rows, values of ..."; with
    // all 100 used it is just "100 values of ...".
    std::string taken =
        import.values_used < import.values_found
            ? string_printf("the first %zu of %zu rows, ", import.values_used, import.values_found)
            : string_printf("%zu ", import.values_used);
    std::string scaled = import.scale != 1.0 ? string_printf(" times %g", import.scale) : "";
    // Singular only when the one row used was also the only one found: "the first 1 of 5 rows,
    // values of ..." keeps the plural.
    bool one = import.values_used == 1 && import.values_used == import.values_found;
    // The second name and columns[1] are read only for pairs, as single values have one column.
    if (answers.values_per_obs == 2)
        return taken +
               string_printf("%s of %s and %s (columns %d and %d of %s)", one ? "pair" : "pairs",
                             answers.variable_one_name.c_str(), answers.variable_two_name.c_str(),
                             import.columns[0], import.columns[1], input.c_str()) +
               scaled;
    return taken +
           string_printf("%s of %s (column %d of %s)", one ? "value" : "values",
                         answers.variable_one_name.c_str(), import.columns[0], input.c_str()) +
           scaled;
}

std::string ranges(const TableImport& import) {
    const HistoryText& history = import.history;
    if (import.answers.values_per_obs == 2)
        return string_printf("%s from %g to %g, %s from %g to %g",
                             import.answers.variable_one_name.c_str(), history.low[0],
                             history.high[0], import.answers.variable_two_name.c_str(),
                             history.low[1], history.high[1]);
    return string_printf("from %g to %g", history.low[0], history.high[0]);
}

// Moving statistics are typed again at the replay: say which answers.
std::string replay_answers(const ImportOptions& options) {
    const HistoryAnswers& answers = options.table.answers;
    // Pairs, and single values with option 0, have no such answers to repeat.
    if (options.table.table.pairs || answers.moving_option == 0) return "";
    std::string text = string_printf("Replay it in batch mode with moving statistics option %d",
                                     answers.moving_option);
    // The weight is named only from option 2 up. Weight and start-up value are repeated as the
    // text that was given, so no formatting can change what is typed at the replay.
    if (answers.moving_option >= 2) text += ", weight " + options.weight_answer;
    text += " and start-up value " + options.startup_answer;
    if (first_value_starts_up(answers)) text += " (the first value starts up)";
    return text + ".\n";
}

// Why a counter was passed over, or taken.
std::string counter_note(const TableImport& import) {
    switch (import.column_reason) {
        case ColumnReason::kPastCounter:
            return string_printf(
                "Column %d counts the rows (0, 1, 2 or 1, 2, 3 ...), so column %d, the first "
                "column of numbers that does not, was taken; --column chooses another.\n",
                import.counter_column, import.columns[0]);
        // Here the counter is itself the column taken, so one column number is enough for the
        // message.
        case ColumnReason::kOnlyCounter:
            return string_printf(
                "Column %d counts the rows (0, 1, 2 or 1, 2, 3 ...) and no other column holds "
                "numbers, so it was taken; if it numbers the rows, choose the measurements "
                "with --column.\n",
                import.counter_column);
        case ColumnReason::kGiven:
        case ColumnReason::kFirstNumbers:
            break;
    }
    return "";
}

// Why the column was taken, when none was named and a column before it
// holds more text than numbers, or the first one holding numbers only
// counts the rows.
std::string column_note(const TableImport& import) {
    std::string sparse;
    // Column numbers start at 1, so 0 means that no column was passed over for its text.
    if (const auto& passed = import.sparse_column; passed.column > 0)
        sparse = string_printf(
            "Column %d holds numbers on only %zu of %zu lines and text on more, so it was passed "
            "over; --column %d takes it.\n",
            passed.column, passed.numbers, passed.lines, passed.column);
    return sparse + counter_note(import);
}

// The history keeps two decimals: say what that changes.
std::string decimals_note(const TableImport& import) {
    const LostDecimals& lost = import.decimals;
    std::string note;
    if (lost.changed > 0)
        note = string_printf(
            "%zu of %zu values have more than two decimals: the history file keeps two; the "
            "largest change is %.6g. --scale multiplies every value first (--scale 1000 keeps "
            "three decimals as whole numbers).\n",
            lost.changed, lost.values, lost.largest);
    // Independent of the note on two decimals: either may stand alone, and both are given when
    // both kinds of loss occurred.
    if (lost.beyond_precision > 0)
        note += string_printf(
            "%zu of %zu values have more digits than single precision holds (about 7 "
            "significant ones), as the session stores every value: the largest change is "
            "%.6g.\n",
            lost.beyond_precision, lost.values, lost.largest_beyond);
    return note;
}

}  // namespace

std::string history_file_name(const std::string& name) {
    std::string printable;
    // Bytes from 0x80 up are dropped whether char is signed or not: as negative values they fail
    // the first test, as positive ones the second.
    for (char c : name)
        if (c >= 0x20 && c < 0x7F) printable += c;
    std::string base = cut_to_base(printable);
    return base.empty() ? "" : base + ".hst";
}

int run_import(const ImportOptions& options, std::FILE* out, std::FILE* err) {
    bool from_stdin = options.input == "-";
    std::error_code error;
    // On POSIX systems fopen can open a directory for reading and only the read fails, so this is
    // caught first for a clear message. With the error_code overload a missing input does not
    // throw here; it goes on to fopen, which reports it.
    if (!from_stdin && fs::is_directory(options.directory / options.input, error)) {
        report(err, options.input + " is a directory, not a table; name a file in it");
        return kImportFailed;
    }
    std::string wanted = options.output;
    if (wanted.empty()) {
        if (from_stdin) {
            report(err, "reading the standard input, the history file needs a name (--output)");
            return kImportMisused;
        }
        // Only the file name is kept, so the default output lands in options.directory and not
        // beside the input: "data/run.csv" gives "run.hst" there.
        wanted = fs::path(options.input).filename().string();
    }
    fs::path wanted_path(wanted);
    std::string name = history_file_name(wanted_path.filename().string());
    if (name.empty()) {
        report(err, quote_cell(wanted) + " gives no history file name; name it with --output");
        return kImportMisused;
    }
    // A folder given in --output is kept while its last part is replaced by the cut name.
    // Normalizing turns "./run.hst" into "run.hst", which is also how the summary shows it.
    fs::path output = (options.directory / wanted_path.parent_path() / name).lexically_normal();

    std::FILE* input = stdin;
    if (!from_stdin) {
        input = std::fopen((options.directory / options.input).c_str(), "rb");
        if (input == nullptr) {
            report(err, options.input + ": " + std::strerror(errno));
            return kImportFailed;
        }
    }
    // Returns the bytes read, 0 at the end, or -1 with message set. Bytes that came in before a
    // read error are still handed on, since the error counts only when a call gets nothing.
    ByteSource read = [input](char* buffer, std::size_t size, std::string& message) -> long {
        std::size_t got = std::fread(buffer, 1, size, input);
        if (got == 0 && std::ferror(input)) {
            message = std::strerror(errno);
            return -1;
        }
        return static_cast<long>(got);
    };
    TableImport import = import_table(read, options.table);
    // Closed before the result is looked at, so that success and failure both release the file;
    // stdin was not opened here and stays open.
    if (!from_stdin) std::fclose(input);
    std::string input_name = from_stdin ? "standard input" : options.input;
    if (import.failed) {
        report(err, describe_input_error(input_name, import.error) + "; nothing written");
        return kImportFailed;
    }

    std::string failure;
    if (!write_history_file(output, import.history.text, options.force, failure)) {
        report(err, failure);
        return kImportFailed;
    }
    // Each note ends its own line or is empty, so they are joined without separators.
    std::fprintf(out, "%s: %s, %s.\n%s%s", output.c_str(),
                 what_was_taken(import, input_name).c_str(), ranges(import).c_str(),
                 (column_note(import) + decimals_note(import)).c_str(),
                 replay_answers(options).c_str());
    // The history file is already in place at this point; a summary that cannot be flushed still
    // turns the exit code into kImportFailed.
    return std::fflush(out) == 0 ? kImportDone : kImportFailed;
}

}  // namespace tvx
