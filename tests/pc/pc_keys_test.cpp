// What typing a character means to the PC: the one mapping that the
// terminal, the page and the key scripts share.
#include "pc/pc_keys.h"

#include <gtest/gtest.h>

#include "pc/cp437.h"

namespace tvx {
namespace {

TEST(PcKeys, TypedCharactersAsKeyInput) {
    struct Case {
        char32_t ch;
        KeyInput expected;
    };
    const Case cases[] = {
        {U'a', KeyInput::of(0x1E61)},
        {U'A', KeyInput::of(0x1E41)},  // one scan code, both cases
        {U'\r', KeyInput::of(key::kEnter)},
        {U'\x7f', KeyInput::of(key::kBackspace)},
        {U'\x15', KeyInput::of(key::kCtrlU)},
        {U'\x03', KeyInput::keyboard_interrupt()},
        {U'\u00E9', KeyInput::of(0x0082)},  // é, as typed on the keypad with Alt
        {U'\u2502', KeyInput::of(0x00B3)},  // │
        {U'\u4E2D', KeyInput{}},            // not in the PC's set
        {U'\x1f', KeyInput{}},              // a control character the PC has no key for
    };
    for (const Case& c : cases)
        EXPECT_EQ(key_input_for(c.ch), c.expected) << static_cast<unsigned>(c.ch);
}

TEST(PcKeys, OneCharacterOfUtf8) {
    EXPECT_EQ(utf8_single_code_point("\xC3\xA9"), U'\u00E9');
    EXPECT_EQ(utf8_single_code_point("\xE4\xB8\xAD"), U'\u4E2D');
    EXPECT_EQ(utf8_single_code_point("a"), U'a');
    for (const char* text : {"", "ab", "\xC3", "\xC3\xA9x", "\xC0\xAF", "\xA9"})
        EXPECT_EQ(utf8_single_code_point(text), 0U) << text;
}

}  // namespace
}  // namespace tvx
