// The calls from the program into the page's script (page/page.js), in one
// place: keys, rests, tones, the text copy of the screen, the storage.
#pragma once

namespace tvx::page {

inline constexpr int kNoKey = -1;
inline constexpr int kInterruptKey = -2;

// Suspends the program (Asyncify) until the page holds a key or the
// keyboard interrupt; false when no key will ever come (keyboard_gone).
bool wait_for_key();
// The page has let the session go: it is being left, or another tab took
// over the browser's storage. The session ends as when a terminal goes.
bool keyboard_gone();
// The next key the page holds (a PcKey), kInterruptKey, or kNoKey.
int take_key();
// Suspends the program for up to milliseconds, or less at the interrupt.
void sleep(int milliseconds);
void tone(int hertz, int milliseconds);
// The 25 rows as text (UTF-8), and at a plot the graphics page's text, for
// the copy beside the canvas.
void show_text(const char* text, const char* plot_text);
// The program waits for a key: the page announces what changed.
void at_key_wait();
// The session's directory, from the browser's storage; suspends until read.
void mount_storage(const char* directory);
// A file was opened for writing or a record went out: the page stores the
// file before the next key is taken.
void schedule_sync();
// Suspends until everything written is in the browser's storage.
void sync_now();
// The session ended with status (and failure, when it was one); -1: the
// next one begins.
void session_ended(int status, const char* failure);
// Tells the page where the frame painter keeps its pixels (see frame_painter.h).
void frame_ready();

}  // namespace tvx::page
