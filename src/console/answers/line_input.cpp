#include "console/answers/line_input.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/answers/answer_scan.h"
#include "console/files/regret_calcs_records.h"
#include "pc/pc_keys.h"
#include "pc/standard_output.h"

namespace tvx {
namespace {

// The editor works on character codes: those of the PC's own keys.
constexpr int kEnter = char_code(key::kEnter);
constexpr int kEsc = char_code(key::kEsc);
constexpr int kBackspace = char_code(key::kBackspace);
constexpr int kCtrlX = char_code(key::kCtrlX);
constexpr int kCtrlU = char_code(key::kCtrlU);
constexpr int kCtrlC = char_code(key::kCtrlC);
// The grey keys of an enhanced keyboard report E0h as their character.
constexpr std::uint8_t kGreyKeyCharacter = 0xE0;
// Room in the answer buffer for an answer, its NUL aside.
constexpr int kLongestAnswer = kAnswerBufferSize - 1;

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}
bool is_letter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether a character (32..127) passes the filter of kind.
bool accepted(EditKind kind, const char* allowed, int c) {
    switch (kind) {
        case EditKind::kPrintable:
            return c >= 32 && c <= 127;
        case EditKind::kInteger:
            return is_digit(c) || c == '-' || c == '+';
        case EditKind::kReal:
            return is_digit(c) || c == '-' || c == '+' || c == '.';
        case EditKind::kLetters:
        case EditKind::kCapitals:
            return is_letter(c);
        case EditKind::kFromSet:
            return allowed != nullptr && std::strchr(allowed, c) != nullptr;
        default:
            return false;
    }
}

// The character a key gives the editor, 0 for keys that have none.
int editor_character(PcKey key) {
    // Delete counts as a key without a character, whatever the front end reports.
    if (scan_code(key) == scan::kDelete) key = make_key(scan::kDelete, 0);
    // A grey key's E0h would otherwise come out as "`" once reduced below 128.
    if (scan_code(key) != 0 && char_code(key) == kGreyKeyCharacter) return 0;
    return char_code(key) % 128;
}

// Echoes on the editor's window (wrapped, or raw for typed characters), or on
// the plain screen through the standard output.
class Echo {
  public:
    Echo(Console& console, TextWindow* window) : console_(console), window_(window) {}

    void text(const char* text) {
        if (window_ != nullptr) {
            console_.windows.win_printf(window_, "%s", text);
        } else {
            stdout_write(console_.machine, text);
        }
    }

    void typed(char c) {
        if (window_ != nullptr) {
            console_.windows.win_put_raw(window_, "%c", c);
        } else {
            stdout_write(console_.machine, std::string(1, c));
        }
    }

    // A key the filter refuses: the bell (7). In a window it is one of the
    // control characters that output skips, so only the plain screen sounds it.
    void refused() { text("\a"); }

    // A character past the answer's limit: the speaker's bell through the
    // teletype, in a window too, so that a user who types on does not take
    // the keys for accepted.
    void full() { console_.machine.teletype(kBell); }

  private:
    static constexpr std::uint8_t kBell = 7;
    Console& console_;
    TextWindow* window_;
};

// The text cursor, shown at the insertion point while a line is edited in
// text mode, and hidden again when the line is done, so that menus, key
// waits and plots show none. A one-key answer (a menu choice, [Y|n]) is a
// key wait: it shows none either.
class EditCursor {
  public:
    EditCursor(Console& console, TextWindow* window) : console_(console), window_(window) {}
    ~EditCursor() { console_.windows.hide_cursor(); }
    EditCursor(const EditCursor&) = delete;
    EditCursor& operator=(const EditCursor&) = delete;

    // Before each key: window output puts the hardware cursor back where it
    // found it, so it is brought to the window's insertion point each time.
    void show() {
        Machine& machine = console_.machine;
        if (machine.graphics_mode()) return;  // a graphics mode has no text cursor
        if (window_ != nullptr) place_in_window(machine, *window_);
        console_.windows.set_cursor_shape(0, kUnderlineStart, kUnderlineEnd);
    }

  private:
    // The two bottom scan lines of a colour adapter's 8-line cell.
    static constexpr int kUnderlineStart = 6;
    static constexpr int kUnderlineEnd = 7;

    // Where the next character will stand: past the right edge it starts the
    // next row, and past the last row the interior scrolls up first.
    static void place_in_window(Machine& machine, const TextWindow& window) {
        int row = std::max<int>(window.cur_row, 0), col = std::max<int>(window.cur_col, 0);
        if (col >= window.interior_cols()) {
            ++row;
            col = 0;
        }
        if (row >= window.interior_rows()) {
            row = window.interior_rows() - 1;
            col = 0;
        }
        machine.set_cursor(window.first_row() + row, window.first_col() + col);
    }

    Console& console_;
    TextWindow* window_;
};

}  // namespace

char* edit_line(Console& console, TextWindow* window, char* buffer, EditKind kind,
                const char* allowed, int max) {
    if (buffer == nullptr) return nullptr;
    if (window != nullptr) {
        console.windows.win_activate(window);
    } else if (max > kPlainScreenLimit) {
        max = kPlainScreenLimit;
    }
    if (max > kLongestAnswer) max = kLongestAnswer;
    buffer[0] = '\0';
    if (max <= 0) return buffer;
    // A one-key answer ends at its key. A longer one ends only at Enter or
    // Esc: were it to end by itself at its limit, the key that the user
    // presses to end it would answer the next prompt.
    bool one_key = max == 1;
    Echo echo(console, window);
    EditCursor cursor(console, window);
    int count = 0;
    for (;;) {
        if (!one_key) cursor.show();
        int c = editor_character(console.windows.read_key());
        if (c == kEnter || c == kEsc) {
            echo.text("\r\n");
            break;
        }
        if (c == kBackspace) {
            if (count > 0) {
                echo.text("\b \b");
                buffer[--count] = '\0';
            }
            continue;
        }
        if (c == kCtrlX || c == kCtrlU || c == kCtrlC) {
            for (; count > 0; --count)
                echo.text("\b \b");
            buffer[0] = '\0';
            continue;
        }
        if (c < 32) continue;
        if (!accepted(kind, allowed, c)) {
            echo.refused();
            continue;
        }
        if (count >= max) {
            echo.full();
            continue;
        }
        if (kind == EditKind::kCapitals && c >= 'a' && c <= 'z') c -= 'a' - 'A';
        buffer[count++] = static_cast<char>(c);
        buffer[count] = '\0';
        echo.typed(static_cast<char>(c));
        if (one_key) break;
    }
    return buffer;
}

char* read_answer(Console& console, TextWindow* window, char* buffer, EditKind kind,
                  const char* allowed, int max) {
    if (max > kLongestAnswer) max = kLongestAnswer;
    if (console.input.is_keyboard()) return edit_line(console, window, buffer, kind, allowed, max);
    // A line longer than the buffer is taken in pieces, one per answer, as
    // the standard line read does; at the end of the file nothing changes.
    char line[kAnswerBufferSize];
    if (std::fgets(line, sizeof line, console.input.file) != nullptr)
        std::memcpy(buffer, line, std::strlen(line) + 1);
    return buffer;
}

bool read_next_answer(Console& console, TextWindow* window, EditKind kind, const char* allowed,
                      int max) {
    std::FILE* file = console.input.file;
    console.answer_buffer[0] = '\0';
    read_answer(console, window, console.answer_buffer, kind, allowed, max);
    return file == nullptr || console.answer_buffer[0] != '\0' ||
           (!std::feof(file) && !std::ferror(file));
}

namespace {

char* read_from(Console& console, TextWindow* window, AnswerFrom from, EditKind kind,
                const char* allowed, int max) {
    if (from == AnswerFrom::kKeyboard)
        return edit_line(console, window, console.answer_buffer, kind, allowed, max);
    return read_answer(console, window, console.answer_buffer, kind, allowed, max);
}

}  // namespace

void answer_with_default(Console& console, TextWindow* window, AnswerFrom from, EditKind kind,
                         const char* allowed, int max, int& value) {
    const char* answer = read_from(console, window, from, kind, allowed, max);
    if (!answer_is_empty(answer)) scan_int(answer, value);
}

void answer_with_default(Console& console, TextWindow* window, AnswerFrom from, EditKind kind,
                         const char* allowed, int max, double& value) {
    const char* answer = read_from(console, window, from, kind, allowed, max);
    if (!answer_is_empty(answer)) scan_double(answer, value);
}

bool answer_is_empty(const char* answer) {
    return answer == nullptr || answer[0] == '\0' || answer[0] == '\r' || answer[0] == '\n';
}

bool answer_is_yes(const char* answer) {
    return answer != nullptr && (answer[0] == 'y' || answer[0] == 'Y');
}

bool answer_is_no(const char* answer) {
    return answer != nullptr && (answer[0] == 'n' || answer[0] == 'N');
}

void ask_number(Console& console, TextWindow* window, const char* prompt, double& value) {
    WindowLayer& windows = console.windows;
    windows.win_printf(window, prompt, value);
    // A file at its end delivers nothing; the offered value then stays,
    // rather than the last line read (a menu choice, another parameter)
    // being taken again for this number.
    console.answer_buffer[0] = '\0';
    answer_with_default(console, window, AnswerFrom::kInputSource, EditKind::kReal, nullptr, 8,
                        value);
    windows.hide_cursor();
    if (console.input.is(console.files.regret_in)) {
        windows.win_printf(window, "\n\t    using... %8.4lf", value);
    } else {
        windows.win_printf(window, "\t    using... %8.4lf\n", value);
    }
    if (console.files.regret_out) {
        file_printf(console.files.regret_out, "%s", regret_number_record(value).c_str());
        windows.hide_cursor();
    }
}

bool read_yes_no(Console& console, TextWindow* window, bool yes_by_default) {
    const char* answer =
        edit_line(console, window, console.answer_buffer, EditKind::kFromSet, "yYnN", 1);
    if (answer_is_yes(answer)) return true;
    if (answer_is_no(answer)) return false;
    return yes_by_default;
}

bool ask_yes_no(Console& console, const char* message) {
    console.windows.win_printf(console.work_window, "%s", message);
    if (console.input.is(console.files.regret_in)) return true;
    return read_yes_no(console, console.work_window, true);
}

}  // namespace tvx
