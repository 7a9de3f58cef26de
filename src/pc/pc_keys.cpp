/*
 * Turns typed characters and key names into BIOS key codes, with 0 as the answer for no key.
 * Characters from a front end enter through key_input_for, which takes out the interrupt and
 * passes other ASCII to key_for_char; names are looked up separately in a fixed table. No state is
 * kept between calls.
 */
#include "pc/pc_keys.h"

#include <strings.h>

#include <array>
#include <cctype>
#include <cstring>

#include "pc/cp437.h"

namespace tvx {
namespace {

struct NamedKey {
    const char* name;
    PcKey key;
};
// The size must match the rows: a spare element would have a null name, which strcasecmp cannot
// take.
constexpr std::array<NamedKey, 30> kNamedKeys = {{
    {"Enter", key::kEnter},
    {"Esc", key::kEsc},
    {"Backspace", key::kBackspace},
    {"BS", key::kBackspace},
    {"Tab", key::kTab},
    {"Space", key::kSpace},
    {"Up", key::kUp},
    {"Down", key::kDown},
    {"Left", key::kLeft},
    {"Right", key::kRight},
    {"Home", key::kHome},
    {"End", key::kEnd},
    {"PgUp", key::kPgUp},
    {"PgDn", key::kPgDn},
    {"Insert", key::kInsert},
    {"Delete", key::kDelete},
    {"Ctrl-C", key::kCtrlC},
    {"Ctrl-U", key::kCtrlU},
    {"Ctrl-X", key::kCtrlX},
    {"F1", key::function_key(1)},
    {"F2", key::function_key(2)},
    {"F3", key::function_key(3)},
    {"F4", key::function_key(4)},
    {"F5", key::function_key(5)},
    {"F6", key::function_key(6)},
    {"F7", key::function_key(7)},
    {"F8", key::function_key(8)},
    {"F9", key::function_key(9)},
    {"F10", key::function_key(10)},
    {"KpEnter", key::kEnter},  // the keypad's Enter reads as Enter through INT 16h 00h
}};

}  // namespace

PcKey key_for_char(unsigned char c) {
    switch (c) {
        case '\r':
        case '\n':
            return key::kEnter;
        case '\t':
            return key::kTab;
        case '\b':
        case 127:
            return key::kBackspace;
        case 27:
            return key::kEsc;
        case ' ':
            return key::kSpace;
        default:
            break;
    }
    // The switch has already taken 8, 9, 10 and 13, so these never become Ctrl-H, I, J or M. For
    // 21, 'a' + 20 is 'u' with scan code 16h, giving 1615h.
    if (c >= 1 && c <= 26) {  // Ctrl with a letter: the letter's key
        PcKey letter = key_for_char(static_cast<unsigned char>('a' + c - 1));
        return make_key(scan_code(letter), c);
    }
    for (const CharKey& k : kCharKeys) {
        if (c == static_cast<unsigned char>(k.plain) || c == static_cast<unsigned char>(k.shifted))
            return make_key(k.scan, c);
    }
    return 0;
}

KeyInput key_input_for(char32_t ch) {
    constexpr char32_t kCtrlC = 3;
    // Tested before the ASCII branch, which would otherwise queue it as the plain key 2E03h.
    if (ch == kCtrlC) return KeyInput::keyboard_interrupt();
    if (ch < 0x80) return KeyInput::of(key_for_char(static_cast<unsigned char>(ch)));
    return KeyInput::of(make_key(0, cp437_from_unicode(ch)));
}

PcKey key_for_name(const char* name) {
    for (const NamedKey& k : kNamedKeys) {
        // Case is ignored, and "Ctrl-C" gives the key here, not an interrupt.
        if (strcasecmp(name, k.name) == 0) return k.key;
    }
    return 0;
}

}  // namespace tvx
