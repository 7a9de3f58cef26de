// Waiting for the terminal without waking up for nothing: one poll on the
// terminal's input and on a pipe to which the handlers of the signals the
// wait must see (SIGINT from outside, SIGWINCH) write a byte. An idle
// program thus sleeps until a key, a resize or a signal comes.
#pragma once

namespace tvx {

enum class InputEvent {
    kInput,   // the terminal has bytes to read
    kWakeUp,  // a signal came, or the time ran out
    kLost,    // the terminal's input has ended for good: hung up, closed or failing
};

// Makes the pipe (once); false when the system gives none, in which case
// waits still end on input and signals, only less promptly.
bool open_wake_pipe();
// Ends the wait under way, or the next one; safe in a signal handler.
void wake_input_wait();
// Waits up to timeout_ms (-1: as long as it takes, 0: not at all) for
// input on fd or a wake-up; the pipe is emptied before it returns.
InputEvent wait_for_terminal(int fd, int timeout_ms);

// Puts a handler in front of the one curses has installed for SIGWINCH
// (after newterm), so that a resize also ends the wait; curses still sees
// the signal and reports the resize as KEY_RESIZE. Undone by the second.
void chain_resize_signal();
void unchain_resize_signal();

}  // namespace tvx
