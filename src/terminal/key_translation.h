// Terminal input as PC keys, through one table: the escape sequences of
// xterm-like terminals and the key codes curses reports. A single character
// means what typing it means to the PC (key_input_for in pc_keys: DEL, what
// most terminals send for Backspace, is Backspace there too).
#pragma once

#include <span>
#include <string_view>

#include "pc/pc_keys.h"

namespace tvx {

struct KeyBinding {
    // The bytes the terminal sends, or null for a curses key code alone.
    const char* sequence;
    // The curses key code. A sequence is registered with curses
    // (define_key) under it.
    int curses_key;
    KeyInput meaning;
};

std::span<const KeyBinding> key_bindings();

// A key code that curses reported (wget_wch gave KEY_CODE_YES).
KeyInput translate_curses_key(int code);
// A character that curses reported; unicode tells whether the terminal
// speaks UTF-8: without it, a byte beyond ASCII means nothing for sure.
KeyInput translate_character(wchar_t ch, bool unicode);
// The meaning of a whole sequence of bytes as the table binds it.
KeyInput translate_sequence(std::string_view bytes);

}  // namespace tvx
