// Gives the terminal back on the ways out that curses never sees: SIGTERM,
// SIGHUP, SIGQUIT and the crash signals. The terminal's modes are saved and
// a reset byte sequence is prepared while the program starts; the handlers
// then only write() those bytes and tcsetattr() the modes (nothing that is
// unsafe in a signal handler, and no curses), put back the disposition the
// signal had before and let it take its course.
#pragma once

#include <string_view>

namespace tvx {

// Saves the modes of the terminal on input_fd (before curses changes them)
// and installs the handlers, which will write the reset sequence to
// output_fd; a signal that was ignored stays ignored.
void arm_terminal_restore(int input_fd, int output_fd);
// The bytes that undo what curses did to the screen (colours, cursor,
// keypad mode, alternate screen). Longer ones are cut short.
void set_terminal_reset_sequence(std::string_view bytes);
// The normal way out has restored the terminal: back to the dispositions
// the signals had before.
void disarm_terminal_restore();

}  // namespace tvx
