// The bytes that give a terminal back after curses has had it, for the
// signal handlers of terminal_restore to write.
#pragma once

#include <string>

namespace tvx {

// Read from the terminfo entry that curses has loaded: a cancel for any
// escape sequence cut off in the middle, then the terminal's own strings
// for normal video and colours, the normal cursor, the keypad's local mode
// and the end of the alternate screen, each where the terminal has one.
std::string terminfo_reset_sequence();

}  // namespace tvx
