// The PC's standard output: text written through the video teletype at the
// hardware cursor, "\n" becoming carriage return and line feed as in a DOS
// text stream. The interrupt dialogue, the plain-screen line editor and the
// closing reminders write here.
#pragma once

#include <cstdarg>
#include <string>

#include "pc/printf_format.h"

namespace tvx {

class Machine;

void stdout_write(Machine& machine, const std::string& text);
void stdout_printf(Machine& machine, const char* format, ...) TVX_PRINTF(2, 3);

// printf into a std::string.
std::string string_printf(const char* format, ...) TVX_PRINTF(1, 2);
std::string string_vprintf(const char* format, std::va_list args) TVX_PRINTF(1, 0);

}  // namespace tvx
