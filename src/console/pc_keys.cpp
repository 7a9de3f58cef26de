/*
 * Translates typed characters and key names into the scan-and-character codes that the PC BIOS
 * gives. Two constant tables hold the data: one maps printable characters to scan codes, the other
 * maps names to complete keys. Both lookups are linear searches that return 0 when nothing fits,
 * so callers can test the result for zero.
 */
#include "console/pc_keys.h"

#include <strings.h>

#include <array>
#include <cctype>
#include <cstring>

namespace tvx {
namespace {

// Scan code of the key that carries each printable ASCII character on a
// US keyboard; the shifted character shares the key of the unshifted one.
struct CharKey {
    char plain;
    char shifted;
    std::uint8_t scan;
};
// The blank has no entry here; key_for_char answers it before the table is searched.
constexpr std::array<CharKey, 47> kCharKeys = {{
    {'1', '!', 0x02},  {'2', '@', 0x03}, {'3', '#', 0x04},  {'4', '$', 0x05},  //
    {'5', '%', 0x06},  {'6', '^', 0x07}, {'7', '&', 0x08},  {'8', '*', 0x09},  //
    {'9', '(', 0x0A},  {'0', ')', 0x0B}, {'-', '_', 0x0C},  {'=', '+', 0x0D},  //
    {'q', 'Q', 0x10},  {'w', 'W', 0x11}, {'e', 'E', 0x12},  {'r', 'R', 0x13},  //
    {'t', 'T', 0x14},  {'y', 'Y', 0x15}, {'u', 'U', 0x16},  {'i', 'I', 0x17},  //
    {'o', 'O', 0x18},  {'p', 'P', 0x19}, {'[', '{', 0x1A},  {']', '}', 0x1B},  //
    {'a', 'A', 0x1E},  {'s', 'S', 0x1F}, {'d', 'D', 0x20},  {'f', 'F', 0x21},  //
    {'g', 'G', 0x22},  {'h', 'H', 0x23}, {'j', 'J', 0x24},  {'k', 'K', 0x25},  //
    {'l', 'L', 0x26},  {';', ':', 0x27}, {'\'', '"', 0x28}, {'`', '~', 0x29},  //
    {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D},  {'c', 'C', 0x2E},  //
    {'v', 'V', 0x2F},  {'b', 'B', 0x30}, {'n', 'N', 0x31},  {'m', 'M', 0x32},  //
    {',', '<', 0x33},  {'.', '>', 0x34}, {'/', '?', 0x35},
}};

struct NamedKey {
    const char* name;
    PcKey key;
};
// The array size must match the entries: a spare element would have a null name, which strcasecmp
// in key_for_name cannot take.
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

// The switch comes first because Backspace, Tab, line feed and carriage return (8, 9, 10 and 13)
// also lie in the range 1 to 26 and would otherwise become Ctrl-H, Ctrl-I, Ctrl-J and Ctrl-M.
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
    if (c >= 1 && c <= 26) {  // Ctrl with a letter: the letter's key
        // The call goes one level deep, since a lower-case letter is above 26. For c = 3 the
        // letter is 'c' with scan code 0x2E, and the result 0x2E03 equals key::kCtrlC.
        PcKey letter = key_for_char(static_cast<unsigned char>('a' + c - 1));
        return make_key(scan_code(letter), c);
    }
    // Both characters of a key share its scan code but keep their own character code: 'a' gives
    // 0x1E61 and 'A' gives 0x1E41.
    for (const CharKey& k : kCharKeys) {
        if (c == static_cast<unsigned char>(k.plain) || c == static_cast<unsigned char>(k.shifted))
            return make_key(k.scan, c);
    }
    // Reached by 0, by 28 to 31 and by bytes above 127.
    return 0;
}

PcKey key_for_name(const char* name) {
    for (const NamedKey& k : kNamedKeys) {
        // Case is ignored, so "pgdn" finds PgDn, but the whole name must match.
        if (strcasecmp(name, k.name) == 0) return k.key;
    }
    return 0;
}

}  // namespace tvx
