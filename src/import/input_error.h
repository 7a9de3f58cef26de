// What stops an import at a place in its input file, and how it is told.
#pragma once

#include <string>

namespace tvx {

struct InputError {
    long line = 0;   // 1-based; 0 for the file as a whole
    int column = 0;  // 1-based; 0 for the line as a whole
    std::string message;
};

// "FILE, line L, column C: MESSAGE", with only the parts that are known.
std::string describe_input_error(const std::string& file, const InputError& error);

// A cell's text as a message quotes it: in double quotes, control and
// non-ASCII bytes escaped, long texts cut.
std::string quote_cell(const std::string& text);

}  // namespace tvx
