#include "terminal/terminfo_strings.h"

#include <curses.h>
#include <term.h>

namespace tvx {
namespace {

// A capability's string, or null where the terminal has none.
const char* capability(const char* name) {
    char* value = tigetstr(name);
    return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

}  // namespace

std::string terminfo_reset_sequence() {
    std::string bytes = "\x18";  // CAN: ends a half-written escape sequence
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
        if (const char* value = capability(name)) bytes += value;
    }
    return bytes;
}

CursorStrings terminfo_cursor_strings() {
    CursorStrings strings;
    if (const char* value = capability("civis")) strings.hide = value;
    if (const char* value = capability("cnorm")) strings.show = value;
    return strings;
}

bool terminal_erases_in_colour() {
    return tigetflag("bce") > 0;
}

bool terminal_addresses_cursor() {
    return capability("cup") != nullptr;
}

}  // namespace tvx
