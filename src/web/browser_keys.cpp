#include "web/browser_keys.h"

#include <array>
#include <string>

#include "pc/cp437.h"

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

KeyInput translate_browser_key(std::string_view key, bool ctrl, bool alt, bool shift) {
    if (alt) return {};  // the browser's menus keep Alt
    if (key == "Tab" && shift) return KeyInput::of(make_key(scan::kTab, 0));
    for (const Named& named : kNamed)
        if (key == named.browser) return KeyInput::of(key_for_name(named.pc));
    // one character; dead keys, modifiers alone and keys the PC lacks have names
    char32_t ch = utf8_single_code_point(key);
    if (ctrl) {
        if (ch >= 'A' && ch <= 'Z') ch = ch - 'A' + 'a';
        if (ch < 'a' || ch > 'z') return {};
        return key_input_for(ch - 'a' + 1);  // Ctrl-C: the keyboard interrupt
    }
    if (ch < 0x20 || ch == 0x7F) return {};
    return key_input_for(ch);
}

}  // namespace tvx
