// What the terminfo entry that curses has loaded says about the terminal.
// (Kept apart because term.h defines macros with everyday names.)
#pragma once

#include <string>

namespace tvx {

// The bytes that give a terminal back after curses has had it, for the
// signal handlers of terminal_restore to write: a cancel for any escape
// sequence cut off in the middle, then the terminal's own strings for
// normal video and colours, the normal cursor, the keypad's local mode and
// the end of the alternate screen, each where the terminal has one.
std::string terminfo_reset_sequence();

// The terminal can put the cursor anywhere on the screen, without which
// it cannot show a full-screen program.
bool terminal_addresses_cursor();

// The terminal's strings that hide and show the cursor (empty where it
// has none), and whether it erases in the current background colour.
struct CursorStrings {
    std::string hide, show;
};
CursorStrings terminfo_cursor_strings();
bool terminal_erases_in_colour();

}  // namespace tvx
