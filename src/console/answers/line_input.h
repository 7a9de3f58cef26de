// Edited line input with character filters, answers from the keyboard or
// from a file of answers, and the two ready-made prompts of the dialogues.
#pragma once

#include "console/console.h"
#include "pc/printf_format.h"

namespace tvx {

// The character filters of edit_line.
enum class EditKind {
    kPrintable,  // codes 32..127
    kInteger,    // digits, - and +
    kReal,       // digits, -, + and .
    kLetters,    // A-Z, a-z
    kCapitals,   // letters, stored as capitals
    kFromSet,    // only the characters of the given set
};

inline constexpr int kPlainScreenLimit = 41;

// Reads one edited line into buffer (NUL-terminated) and returns it. A null
// window edits on the plain screen through the standard output. An answer of
// one character (max 1) ends at its key; a longer one ends at Enter or Esc,
// and characters past max are refused with the bell. At most 255 characters
// are taken, what the answer buffer holds besides its NUL. While a longer
// answer is edited in text mode the cursor shows where the next character
// goes; it is hidden when the answer is done.
char* edit_line(Console& console, TextWindow* window, char* buffer, EditKind kind,
                const char* allowed, int max);

// The next answer from the input source: edit_line from the keyboard, or the
// next line of the file (at most 255 characters, kept as it is). At the end
// of the file the buffer keeps its previous contents.
char* read_answer(Console& console, TextWindow* window, char* buffer, EditKind kind,
                  const char* allowed, int max);
// read_answer into the answer buffer, for answers that a file of answers
// may have run out of: false when the input source is a file with no line
// left (the buffer is then empty), where read_answer would give the last
// line again.
bool read_next_answer(Console& console, TextWindow* window, EditKind kind, const char* allowed,
                      int max);

// Where an answer with a default is read: always the keyboard (edit_line),
// or the input source (read_answer).
enum class AnswerFrom { kKeyboard, kInputSource };

// Reads an answer into the answer buffer and scans a number from it into
// value; an empty answer (or one without a number) keeps the default value
// holds.
void answer_with_default(Console& console, TextWindow* window, AnswerFrom from, EditKind kind,
                         const char* allowed, int max, int& value);
void answer_with_default(Console& console, TextWindow* window, AnswerFrom from, EditKind kind,
                         const char* allowed, int max, double& value);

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
