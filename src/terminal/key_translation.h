// Terminal input as PC keys, through one table: the bytes a terminal sends
// (single control bytes and the escape sequences of xterm-like terminals)
// and the key codes curses reports. Printable ASCII takes the US keyboard's
// scan codes (console/pc_keys), so upper and lower case share a scan code.
#pragma once

#include <span>
#include <string_view>

#include "pc/pc_keys.h"

namespace tvx {

// What one piece of terminal input means: a key for the PC, the keyboard
// interrupt (Ctrl-C), or nothing (key 0) for input the PC has no key for.
struct KeyMeaning {
    PcKey key = 0;
    bool interrupt = false;
    friend bool operator==(const KeyMeaning&, const KeyMeaning&) = default;
};

struct KeyBinding {
    // The bytes the terminal sends, or null for a curses key code alone.
    const char* sequence;
    // The curses key code; 0 for a single byte read as a character. A
    // sequence with a code is registered with curses (define_key) under it.
    int curses_key;
    KeyMeaning meaning;
};

std::span<const KeyBinding> key_bindings();

// A key code that curses reported (wget_wch gave KEY_CODE_YES).
KeyMeaning translate_curses_key(int code);
// A character that curses reported; unicode tells whether the terminal
// speaks UTF-8, in which case characters of the PC set give their CP437
// code with scan code 0, as typed on the PC's numeric keypad with Alt.
KeyMeaning translate_character(wchar_t ch, bool unicode);
// The meaning of a whole sequence of bytes as the table binds it.
KeyMeaning translate_sequence(std::string_view bytes);

}  // namespace tvx
