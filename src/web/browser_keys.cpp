/*
 * Turns a browser key and its modifiers into a PC key or the interrupt. Named keys are looked up
 * first, then single characters, with Ctrl folding letters into control codes; whatever matches
 * nothing yields key 0.
 */
#include "web/browser_keys.h"

#include <array>
#include <string>

namespace tvx {
namespace {

struct Named {
    std::string_view browser;
    const char* pc;  // the key's name in pc_keys
};

constexpr std::array<Named, 25> kNamed = {{
    {"Enter", "Enter"},
    {"Escape", "Esc"},
    {"Esc", "Esc"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {"ArrowUp", "Up"},
    {"ArrowDown", "Down"},
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"Insert", "Insert"},
    {"Delete", "Delete"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
}};

}  // namespace

BrowserKey translate_browser_key(std::string_view key, bool ctrl, bool alt, bool shift) {
    if (alt) return {};  // the browser's menus keep Alt
    // Must come before the table, whose Tab entry ignores Shift and would match first.
    if (key == "Tab" && shift) return {make_key(scan::kTab, 0), false};
    for (const Named& named : kNamed)
        if (key == named.browser) return {key_for_name(named.pc), false};
    if (key.size() != 1) return {};  // dead keys, modifiers alone, keys the PC lacks
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (ctrl) {
        // With Shift or Caps Lock the letter arrives as a capital; folding it makes Ctrl-C
        // interrupt either way.
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c == 'c') return {0, true};
        if (c < 'a' || c > 'z') return {};
        // Letters map to control codes 1 to 26: 'a' gives 1, 'z' gives 26.
        return {key_for_char(static_cast<unsigned char>(c - 'a' + 1)), false};
    }
    if (c < 0x20 || c > 0x7E) return {};
    return {key_for_char(c), false};
}

}  // namespace tvx
