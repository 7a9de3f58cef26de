/*
 * Builds the text of import errors: one function puts the known place before the message, the
 * other makes a cell's bytes printable within it.
 */
#include "import/input_error.h"

#include "pc/standard_output.h"

namespace tvx {

std::string describe_input_error(const std::string& file, const InputError& error) {
    std::string text = file;
    if (error.line > 0) text += string_printf(", line %ld", error.line);
    if (error.column > 0) text += string_printf(", column %d", error.column);
    return text + ": " + error.message;
}

std::string quote_cell(const std::string& text) {
    // Counts bytes of the cell, not of the result: 24 control bytes print as 96 characters.
    constexpr std::size_t kShown = 24;
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        // As a signed char, byte 0xE9 would be negative and print as \xFFFFFFE9.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\')
            quoted += string_printf("\\%c", c);
        else if (c < 0x20 || c >= 0x7F)
            quoted += string_printf("\\x%02X", c);
        else
            quoted += static_cast<char>(c);
    }
    if (text.size() > kShown) quoted += "...";
    return quoted + "\"";
}

}  // namespace tvx
