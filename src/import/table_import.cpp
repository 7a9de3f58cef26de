/*
 * Turns a stream of table bytes into history text and the answers behind it, in one pass. Blocks
 * from the byte source go to the CSV reader, whose callback hands rows to a measurement table that
 * is made late because it needs the reader's separator. When reading stops, the table settles its
 * columns, and its names and measurements go into the history. A failure at any of these stages
 * returns early with an error in the result; success also reports how far the written decimals
 * stray from the values read.
 */
#include "import/table_import.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "console/answers/history_answers.h"
#include "console/files/history_records.h"
#include "pc/standard_output.h"

namespace tvx {

std::string imported_variable_name(const std::string& text, const std::string& fallback) {
    // The name prompt takes printable ASCII only: anything else could not
    // have been typed, so it is left out.
    std::string typable;
    // Bytes from 0x80 up fail one of the two bounds whether char is signed or not, so accented
    // letters vanish whole: "Größe", a tab and "mm" in UTF-8 give "Gre mm".
    for (char c : text)
        if (c >= 0x20 && c < 0x7F)
            typable += c;
        else if (c == '\t')
            typable += ' ';
    return variable_name_from_answer(typable.c_str(), fallback);
}

namespace {

// What writing with two decimals does to the values as they were read.
LostDecimals lost_decimals(const std::vector<Measurement>& measurements, int values_per_obs) {
    LostDecimals lost;
    for (const Measurement& measurement : measurements) {
        for (int k = 0; k < values_per_obs; ++k) {
            ++lost.values;
            double exact = measurement.exact[k];
            std::string text = string_printf("%.2f", static_cast<double>(measurement.values[k]));
            double written = std::strtod(text.c_str(), nullptr);
            double change = std::fabs(written - exact);
            // The tolerance is absolute up to magnitude 1 and relative above it, so rounding noise
            // in the doubles does not count as a change.
            if (change <= 1e-9 * std::max(1.0, std::fabs(exact))) continue;
            // Two decimals of the value itself would read the same: the
            // decimals are the cause; else single precision could not hold it.
            if (text == string_printf("%.2f", exact)) {
                // 1.234 gives 1.23 by either route, so it counts here with a change of 0.004.
                ++lost.changed;
                lost.largest = std::max(lost.largest, change);
            } else {
                // 16777217 is stored in single precision as 16777216, so the two texts differ and
                // the change is 1.
                ++lost.beyond_precision;
                lost.largest_beyond = std::max(lost.largest_beyond, change);
            }
        }
    }
    return lost;
}

}  // namespace

TableImport import_table(const ByteSource& read, TableImportOptions options) {
    TableImport result;
    HistoryAnswers& answers = options.answers;
    answers.values_per_obs = options.table.pairs ? 2 : 1;
    if (options.table.pairs) answers.moving_option = 0;
    // The capacity is worked out from the answers, so values_per_obs and moving_option have to be
    // settled first; the table copies or reads these options only from the first row on.
    options.table.capacity = values_taken(answers);
    options.table.scale = options.scale;
    options.table.separator_given = options.separator != 0;
    auto fail = [&result](const InputError& error) {
        result.failed = true;
        result.error = error;
        return result;
    };

    // The table is made at the first row, once the separator (and with it
    // the decimal comma) is known.
    std::unique_ptr<MeasurementTable> table;
    const CsvReader* known = nullptr;
    CsvReader reader(options.separator, [&](const CsvRow& row) {
        if (!table) table = std::make_unique<MeasurementTable>(options.table, known->separator());
        return table->take(row);
    });
    // The row callback reads the separator through this pointer, so it must be set before the
    // first feed.
    known = &reader;

    std::vector<char> buffer(64 << 10);
    bool wanted = true;
    while (wanted) {
        std::string message;
        long size = read(buffer.data(), buffer.size(), message);
        if (size < 0) return fail(InputError{0, 0, message});
        if (size == 0) break;
        wanted = reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(size)));
    }
    // Skipped when feed has already declined more input, since the rest of the stream was never
    // read.
    if (wanted) reader.finish();
    if (reader.failed()) return fail(reader.error());
    // Input without a single row never ran the callback; the table is still needed for finish and
    // its error.
    if (!table) table = std::make_unique<MeasurementTable>(options.table, reader.separator());
    if (!table->finish()) return fail(table->error());

    const std::vector<std::string>& header = table->header_names();
    auto name = [&](std::size_t k, const char* fallback) {
        // A given name wins over the header even when it is empty; without one, the header must
        // have an entry for this variable.
        const std::string& given = k < options.names.size() ? options.names[k] : header[k];
        return imported_variable_name(given, fallback);
    };
    answers.variable_one_name = name(0, "variable1");
    if (options.table.pairs) answers.variable_two_name = name(1, "variable2");

    const std::vector<Measurement>& measurements = table->measurements();
    result.history = history_text(answers, measurements);
    if (result.history.out_of_range) {
        const Measurement& bad = measurements[*result.history.out_of_range];
        return fail(InputError{bad.line, table->columns()[0],
                               string_printf("the moving statistic of %g leaves the range of "
                                             "single precision",
                                             bad.values[0])});
    }
    result.answers = answers;
    result.columns = table->columns();
    result.values_found = table->values_found();
    result.values_used = std::min(measurements.size(), options.table.capacity);
    result.separator = reader.separator();
    result.scale = options.scale;
    result.column_reason = table->column_reason();
    result.counter_column = table->counter_column();
    result.sparse_column = table->sparse_column();
    result.decimals = lost_decimals(measurements, answers.values_per_obs);
    return result;
}

}  // namespace tvx
