// Edited line input with character filters, answers from the keyboard or
// from a file of answers, and the two ready-made prompts of the dialogues.
#pragma once

#include "console/console.h"
#include "pc/printf_format.h"

namespace tvx {

// The character filters of edit_line.
enum EditKind : int {
    kEditPrintable = 1,  // codes 32..127
    kEditInteger = 2,    // digits, - and +
    kEditReal = 3,       // digits, -, + and .
    kEditLetters = 4,    // A-Z, a-z
    kEditCapitals = 5,   // letters, stored as capitals
    kEditFromSet = 6,    // only the characters of the given set
};

inline constexpr int kPlainScreenLimit = 41;

// Reads one edited line into buffer (NUL-terminated) and returns it. A null
// window edits on the plain screen through the standard output. An answer of
// one character (max 1) ends at its key; a longer one ends at Enter or Esc,
// and characters past max are refused with the bell. At most 255 characters
// are taken, what the answer buffer holds besides its NUL. While a longer
// answer is edited in text mode the cursor shows where the next character
// goes; it is hidden when the answer is done.
char* edit_line(Console& console, TextWindow* window, char* buffer, int kind, const char* allowed,
                int max);

// The next answer from the input source: edit_line from the keyboard, or the
// next line of the file (at most 255 characters, kept as it is). At the end
// of the file the buffer keeps its previous contents.
char* read_answer(Console& console, TextWindow* window, char* buffer, int kind, const char* allowed,
                  int max);

// Whether an answer is empty: its first character is NUL, CR or LF.
bool answer_is_empty(const char* answer);
// Whether a one-letter answer says yes (y or Y) or no (n or N); an empty
// answer says neither, and the question's default holds.
bool answer_is_yes(const char* answer);
bool answer_is_no(const char* answer);

// Shows prompt (one real placeholder, the current value), reads a number and
// echoes the value taken; records it in the regret calcs file when open. A
// file of answers at its end leaves the value as offered.
void ask_number(Console& console, TextWindow* window, const char* prompt, double& value)
    TVX_PRINTF(3, 0);

// A one-key y/n answer typed at the keyboard whatever the input source:
// true for y or Y, false for n or N, yes_by_default for Enter or Esc alone.
bool read_yes_no(Console& console, TextWindow* window, bool yes_by_default);

// Shows message (plain text) in the work window and reads the answer: true
// for yes (also Enter, and always while answers come from the regret calcs
// file), false for no.
bool ask_yes_no(Console& console, const char* message);

}  // namespace tvx
