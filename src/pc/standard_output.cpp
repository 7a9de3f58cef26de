/*
 * Formats text printf-style and feeds it to the machine's teletype a character at a time. Both
 * variadic functions build their string through the va_list one.
 */
#include "pc/standard_output.h"

#include <cstdarg>
#include <cstdio>

#include "pc/machine.h"

namespace tvx {

std::string string_vprintf(const char* format, std::va_list args) {
    // The arguments are read twice, to measure and then to write, and a va_list cannot be reused
    // once vsnprintf has consumed it.
    std::va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    // The extra byte holds vsnprintf's terminating null, which the resize then drops.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void stdout_write(Machine& machine, const std::string& text) {
    for (char c : text) {
        if (c == '\n') machine.teletype('\r');
        machine.teletype(static_cast<std::uint8_t>(c));
    }
}

void stdout_printf(Machine& machine, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = string_vprintf(format, args);
    va_end(args);
    stdout_write(machine, text);
}

std::string string_printf(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = string_vprintf(format, args);
    va_end(args);
    return text;
}

}  // namespace tvx
