// Key scripts: what each piece of a script hands to the machine.
#include "script/key_script.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

TEST(KeyScript, TextNamedKeysAndCharactersBeyondAscii) {
    std::vector<KeyInput> events;
    std::string error;
    // The line break after {Enter} yields no event. A brace has to be written as {LBrace} because
    // it opens a key name. The é is two bytes in UTF-8 but one key, 0x82 in code page 437.
    ASSERT_TRUE(parse_key_script("a{Enter}\n{Interrupt}{LBrace}é{F10}", events, error)) << error;
    const std::vector<KeyInput> expected = {
        KeyInput::of(key_for_char('a')),
        KeyInput::of(key::kEnter),
        KeyInput::keyboard_interrupt(),
        KeyInput::of(key_for_char('{')),
        KeyInput::of(0x0082),
        KeyInput::of(key::function_key(10)),
    };
    EXPECT_EQ(events, expected);
}

TEST(KeyScript, WhatNoKeyTypesIsRefusedWithItsName) {
    // An unknown name, a brace never closed, a character code page 437 lacks, and a control byte
    // followed by one that UTF-8 never uses.
    for (const char* script : {"{Nope}", "{Enter", "中", "\x01\xFF"}) {
        std::vector<KeyInput> events;
        std::string error;
        EXPECT_FALSE(parse_key_script(script, events, error)) << script;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace tvx
