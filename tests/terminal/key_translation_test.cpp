/*
 * Checks that the different ways a terminal can report a key all end in the same 16-bit PC key:
 * raw bytes and escape sequences, curses key codes, and characters already decoded. The first
 * tests run tables of input and expected key through one translating function each. The last walks
 * the binding table itself, which holds a sequence and a curses code side by side, and so ties the
 * two routes together.
 */
#include "terminal/key_translation.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tvx {
namespace {

// Makes the bytes of a failed case readable: 0x15 shows as ^21, the number in decimal, and
// "\x1b[15~" as ESC[15~. The loop variable must be unsigned, as a signed char from 0x80 up would
// be negative and pass for a control byte.
std::string printable(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == 0x1b) {
            out += "ESC";
        } else if (c < 0x20 || c == 0x7f) {
            out += '^';
            out += std::to_string(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

TEST(KeyTranslation, BytesAndSequencesGiveThePcKeys) {
    struct Case {
        const char* bytes;
        PcKey expected;
    };
    // The high byte is the scan code and the low byte the character: 0x1372 is scan code 13h with
    // 'r' (72h). Keys without a character have a low byte of 0, as F1 with 0x3B00.
    const Case cases[] = {
        {"r", 0x1372},        {"R", 0x1352},  // both cases: the R key's scan code
        {"x", 0x2D78},        {"X", 0x2D58},  //
        {"7", 0x0837},        {"&", 0x0826},  // a digit and its shifted sign
        {"/", 0x352F},        {"?", 0x353F},  //
        {"\r", 0x1C0D},       {"\n", 0x1C0D},       {"\x1bOM", 0x1C0D},  // Enter, keypad's too
        {"\b", 0x0E08},       {"\x7f", 0x0E08},                          // Backspace as ^H or DEL
        {"\t", 0x0F09},       {" ", 0x3920},        {"\x1b", 0x011B},
        {"\x15", 0x1615},     {"\x18", 0x2D18},                           // Ctrl-U, Ctrl-X
        {"\x1bOP", 0x3B00},   {"\x1b[11~", 0x3B00}, {"\x1b[[A", 0x3B00},  // F1
        {"\x1bOS", 0x3E00},   {"\x1b[15~", 0x3F00}, {"\x1b[17~", 0x4000},
        {"\x1b[21~", 0x4400},  // F10
        {"\x1b[A", 0x4800},   {"\x1bOB", 0x5000},   {"\x1b[D", 0x4B00},
        {"\x1bOC", 0x4D00},   {"\x1b[H", 0x4700},   {"\x1bOH", 0x4700},
        {"\x1b[1~", 0x4700},  {"\x1b[7~", 0x4700},  {"\x1b[F", 0x4F00},
        {"\x1bOF", 0x4F00},   {"\x1b[4~", 0x4F00},  {"\x1b[8~", 0x4F00},
        {"\x1b[5~", 0x4900},  {"\x1b[6~", 0x5100},  {"\x1b[3~", 0x5300},
        {"\x1b[2~", 0x5200},
    };
    for (const Case& c : cases) {
        KeyInput meaning = translate_sequence(c.bytes);
        EXPECT_EQ(meaning, KeyInput::of(c.expected))
            << printable(c.bytes) << " gave " << std::hex << meaning.key;
    }
}

TEST(KeyTranslation, CursesKeyCodesGiveThePcKeys) {
    struct Case {
        int code;
        PcKey expected;
    };
    // KEY_A1 and KEY_C3 are keypad corners, upper left and lower right, hence Home and PgDn. An
    // expected 0 means that the code gives no PC key.
    const Case cases[] = {
        {KEY_ENTER, 0x1C0D}, {KEY_BACKSPACE, 0x0E08}, {KEY_F(1), 0x3B00}, {KEY_F(10), 0x4400},
        {KEY_DC, 0x5300},    {KEY_IC, 0x5200},        {KEY_UP, 0x4800},   {KEY_DOWN, 0x5000},
        {KEY_LEFT, 0x4B00},  {KEY_RIGHT, 0x4D00},     {KEY_HOME, 0x4700}, {KEY_END, 0x4F00},
        {KEY_PPAGE, 0x4900}, {KEY_NPAGE, 0x5100},     {KEY_FIND, 0x4700}, {KEY_SELECT, 0x4F00},
        {KEY_A1, 0x4700},    {KEY_C3, 0x5100},        {KEY_F(11), 0},     {KEY_MOUSE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translate_curses_key(c.code).key, c.expected) << "curses key " << c.code;
    }
}

TEST(KeyTranslation, CtrlCAsksForTheInterruptInsteadOfAKey) {
    EXPECT_EQ(translate_character(3, true), KeyInput::keyboard_interrupt());
    EXPECT_FALSE(translate_character('c', true).interrupt);
}

TEST(KeyTranslation, CharactersBeyondAsciiBecomeTheirPcCharacterInUtf8Only) {
    // These keys carry a character but no scan code, so the high byte stays 0.
    EXPECT_EQ(translate_character(L'\u00E9', true).key, 0x0082);  // é is CP437 82h
    EXPECT_EQ(translate_character(L'\u2502', true).key, 0x00B3);  // │
    EXPECT_EQ(translate_character(L'\u00E9', false).key, 0);
    EXPECT_EQ(translate_character(L'\u4E2D', true).key, 0);  // not in the PC's set
    EXPECT_EQ(translate_character(0x1F, true).key, 0);       // a control byte the PC lacks
}

// Every sequence is bound to a curses key that means the same, so that it
// reads alike whether curses or the terminal's own entry recognises it.
TEST(KeyTranslation, SequencesAgreeWithTheirCursesKeys) {
    std::set<std::string> seen;
    for (const KeyBinding& binding : key_bindings()) {
        // A binding with only one of the two has nothing to compare.
        if (binding.sequence == nullptr || binding.curses_key == 0) continue;
        // The insertion reports false for a sequence already in the set, so binding one twice
        // fails here.
        EXPECT_TRUE(seen.insert(binding.sequence).second) << printable(binding.sequence);
        EXPECT_EQ(translate_curses_key(binding.curses_key), binding.meaning)
            << printable(binding.sequence);
    }
}

}  // namespace
}  // namespace tvx
