// Browser keys as the PC keys the terminal gives for the same keys.
#include "web/browser_keys.h"

#include <gtest/gtest.h>

namespace tvx::testing {
namespace {

TEST(BrowserKeys, AsPcKeys) {
    struct Case {
        const char* key;
        bool ctrl, alt, shift;
        PcKey expected;
    };
    // An expected 0 means no PC key. A name is matched as a whole, so "ab" must not pass for its
    // first letter, and the lone lead byte "\xC3" must not pass for a character. Shift alone
    // changes Tab: the scan code stays but the character becomes 0, which keeps it apart from
    // plain Tab.
    const Case cases[] = {
        {"a", false, false, false, key_for_char('a')},
        {"K", false, false, true, key_for_char('K')},
        {"7", false, false, false, key_for_char('7')},
        {".", false, false, false, key_for_char('.')},
        {" ", false, false, false, key::kSpace},
        {"Enter", false, false, false, key::kEnter},
        {"Escape", false, false, false, key::kEsc},
        {"Backspace", false, false, false, key::kBackspace},
        {"Tab", false, false, false, key::kTab},
        {"Tab", false, false, true, make_key(scan::kTab, 0)},
        {"ArrowLeft", false, false, false, key::kLeft},
        {"PageDown", false, false, false, key::kPgDn},
        {"Delete", false, false, false, key::kDelete},
        {"Insert", false, false, false, key::kInsert},
        {"F1", false, false, false, key::function_key(1)},
        {"F10", false, false, false, key::function_key(10)},
        {"u", true, false, false, key::kCtrlU},
        {"X", true, false, true, key::kCtrlX},
        // a character of the PC's set beyond ASCII, as the terminal gives it
        {"é", false, false, false, 0x0082},
        {"½", false, false, false, 0x00AB},
        // left to the browser
        {"F11", false, false, false, 0},
        {"Shift", false, false, true, 0},
        {"a", false, true, false, 0},
        {"中", false, false, false, 0},
        {"ab", false, false, false, 0},
        {"\xC3", false, false, false, 0},  // half of a character
        {"Dead", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The whole input is compared, not just its key, so the rows expecting 0 must equal the
        // input made from key 0.
        KeyInput input = translate_browser_key(c.key, c.ctrl, c.alt, c.shift);
        EXPECT_EQ(input, KeyInput::of(c.expected));
    }
    // Ctrl-C stands outside the table because it gives an interrupt, which the table's key column
    // cannot express. Both letter cases are tried, since the browser reports "C" when Shift is
    // held as well.
    EXPECT_EQ(translate_browser_key("c", true, false, false), KeyInput::keyboard_interrupt());
    EXPECT_EQ(translate_browser_key("C", true, false, true), KeyInput::keyboard_interrupt());
}

}  // namespace
}  // namespace tvx::testing
