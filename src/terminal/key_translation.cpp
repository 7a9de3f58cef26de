/*
 * Turns terminal keyboard input into KeyInput values, using one constant table that pairs escape
 * sequences and curses key codes with PC keys. A curses code and a raw byte sequence are looked up
 * in that same table, so both routes give the same key. Single bytes that match no sequence go on
 * to the character translation, which hands them to key_input_for. Input that nothing recognises
 * yields a default KeyInput.
 */
#include "terminal/key_translation.h"

#include <curses.h>

namespace tvx {
namespace {

// Has to stay constexpr, since the constexpr key table is built from its results.
constexpr KeyInput pc(PcKey key) {
    return KeyInput::of(key);
}
constexpr KeyInput kShiftTab = pc(make_key(scan::kTab, 0));

// clang-format off
constexpr KeyBinding kKeyTable[] = {
    // cursor keys, in normal and application mode
    {"\x1b[A", KEY_UP,    pc(key::kUp)},
    {"\x1bOA", KEY_UP,    pc(key::kUp)},
    {"\x1b[B", KEY_DOWN,  pc(key::kDown)},
    {"\x1bOB", KEY_DOWN,  pc(key::kDown)},
    {"\x1b[C", KEY_RIGHT, pc(key::kRight)},
    {"\x1bOC", KEY_RIGHT, pc(key::kRight)},
    {"\x1b[D", KEY_LEFT,  pc(key::kLeft)},
    {"\x1bOD", KEY_LEFT,  pc(key::kLeft)},

    // editing keys: xterm, then vt220 and screen, then rxvt
    {"\x1b[H",  KEY_HOME,  pc(key::kHome)},
    {"\x1bOH",  KEY_HOME,  pc(key::kHome)},
    {"\x1b[1~", KEY_HOME,  pc(key::kHome)},
    {"\x1b[7~", KEY_HOME,  pc(key::kHome)},
    {"\x1b[F",  KEY_END,   pc(key::kEnd)},
    {"\x1bOF",  KEY_END,   pc(key::kEnd)},
    {"\x1b[4~", KEY_END,   pc(key::kEnd)},
    {"\x1b[8~", KEY_END,   pc(key::kEnd)},
    {"\x1b[2~", KEY_IC,    pc(key::kInsert)},
    {"\x1b[3~", KEY_DC,    pc(key::kDelete)},
    {"\x1b[5~", KEY_PPAGE, pc(key::kPgUp)},
    {"\x1b[6~", KEY_NPAGE, pc(key::kPgDn)},
    {"\x1bOM",  KEY_ENTER, pc(key::kEnter)},   // the keypad's Enter
    {"\x1b[Z",  KEY_BTAB,  kShiftTab},

    // function keys: xterm's SS3 form, the vt220 form, the Linux console
    {"\x1bOP",   KEY_F(1),  pc(key::function_key(1))},
    {"\x1b[11~", KEY_F(1),  pc(key::function_key(1))},
    {"\x1b[[A",  KEY_F(1),  pc(key::function_key(1))},
    {"\x1bOQ",   KEY_F(2),  pc(key::function_key(2))},
    {"\x1b[12~", KEY_F(2),  pc(key::function_key(2))},
    {"\x1b[[B",  KEY_F(2),  pc(key::function_key(2))},
    {"\x1bOR",   KEY_F(3),  pc(key::function_key(3))},
    {"\x1b[13~", KEY_F(3),  pc(key::function_key(3))},
    {"\x1b[[C",  KEY_F(3),  pc(key::function_key(3))},
    {"\x1bOS",   KEY_F(4),  pc(key::function_key(4))},
    {"\x1b[14~", KEY_F(4),  pc(key::function_key(4))},
    {"\x1b[[D",  KEY_F(4),  pc(key::function_key(4))},
    {"\x1b[15~", KEY_F(5),  pc(key::function_key(5))},
    {"\x1b[[E",  KEY_F(5),  pc(key::function_key(5))},
    {"\x1b[17~", KEY_F(6),  pc(key::function_key(6))},
    {"\x1b[18~", KEY_F(7),  pc(key::function_key(7))},
    {"\x1b[19~", KEY_F(8),  pc(key::function_key(8))},
    {"\x1b[20~", KEY_F(9),  pc(key::function_key(9))},
    {"\x1b[21~", KEY_F(10), pc(key::function_key(10))},

    // codes that terminfo may give for the same keys
    {nullptr, KEY_BACKSPACE, pc(key::kBackspace)},
    {nullptr, KEY_FIND,      pc(key::kHome)},   // vt220 ESC [ 1 ~
    {nullptr, KEY_SELECT,    pc(key::kEnd)},    // vt220 ESC [ 4 ~
    {nullptr, KEY_A1,        pc(key::kHome)},   // keypad corners
    {nullptr, KEY_A3,        pc(key::kPgUp)},
    {nullptr, KEY_C1,        pc(key::kEnd)},
    {nullptr, KEY_C3,        pc(key::kPgDn)},
};
// clang-format on

}  // namespace

// The span views a constant of static storage, so it stays valid for the whole run. Rows whose
// sequence is null are included, and callers must check for them.
std::span<const KeyBinding> key_bindings() {
    return kKeyTable;
}

KeyInput translate_curses_key(int code) {
    for (const KeyBinding& binding : kKeyTable) {
        // Several rows share a curses code, as the four for KEY_HOME do, and the first one wins.
        // They agree on the meaning, so order does not matter; a later row with another meaning
        // would be reached only by its sequence.
        if (binding.curses_key == code) return binding.meaning;
    }
    return {};
}

KeyInput translate_sequence(std::string_view bytes) {
    for (const KeyBinding& binding : kKeyTable) {
        // The null test must come first, because comparing a string_view with a null pointer is
        // undefined. Only the whole sequence matches: ESC [ 1 without its final ~ finds nothing.
        if (binding.sequence != nullptr && bytes == binding.sequence) return binding.meaning;
    }
    // The cast keeps high bytes positive: 0xE9 arrives as 233 and is refused, where a signed char
    // would give -23 and slip under the 0x80 test.
    if (bytes.size() == 1) return translate_character(static_cast<unsigned char>(bytes[0]), false);
    return {};
}

KeyInput translate_character(wchar_t ch, bool unicode) {
    // Outside Unicode mode only ASCII passes, as a higher value is then no known code point.
    if (ch >= 0x80 && !unicode) return {};
    return key_input_for(static_cast<char32_t>(ch));
}

}  // namespace tvx
