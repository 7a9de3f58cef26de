/*
 * Joins the strings ahead of time, since tigetstr must not run in a signal handler.
 */
#include "terminal/reset_sequence.h"

#include <curses.h>
#include <term.h>

namespace tvx {

std::string terminfo_reset_sequence() {
    std::string bytes = "\x18";  // CAN: ends a half-written escape sequence
    for (const char* capability : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
        char* value = tigetstr(capability);
        // Null means the terminal lacks it, -1 no string capability.
        if (value != nullptr && value != reinterpret_cast<char*>(-1)) bytes += value;
    }
    return bytes;
}

}  // namespace tvx
