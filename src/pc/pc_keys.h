// Keys as the PC keyboard BIOS reports them: scan code in the high byte,
// character code in the low byte (0 for keys that have no character).
#pragma once

#include <cstdint>

namespace tvx {

using PcKey = std::uint16_t;

constexpr PcKey make_key(std::uint8_t scan, std::uint8_t character) {
    return static_cast<PcKey>((scan << 8) | character);
}
constexpr std::uint8_t scan_code(PcKey key) {
    return static_cast<std::uint8_t>(key >> 8);
}
constexpr std::uint8_t char_code(PcKey key) {
    return static_cast<std::uint8_t>(key & 0xFF);
}

// The keys that carry the printable ASCII characters on a US keyboard: one
// row per key, its unshifted and shifted character and its scan code.
struct CharKey {
    char plain;
    char shifted;
    std::uint8_t scan;
};
inline constexpr CharKey kCharKeys[] = {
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
};

// The scan code of the key that types c (either case), 0 when none does.
constexpr std::uint8_t scan_of(char c) {
    for (const CharKey& k : kCharKeys)
        if (c == k.plain || c == k.shifted) return k.scan;
    return 0;
}

// Scan codes of the keys without a character of their own, and of the
// letters the menus and plots test, taken from the table above.
namespace scan {
constexpr std::uint8_t kNone = 0x00;  // Ctrl+Break, Alt with the numeric pad
constexpr std::uint8_t kEsc = 0x01;
constexpr std::uint8_t kBackspace = 0x0E;
constexpr std::uint8_t kTab = 0x0F;
constexpr std::uint8_t kEnter = 0x1C;
constexpr std::uint8_t kSpace = 0x39;
constexpr std::uint8_t kF1 = 0x3B;  // F1..F10 are 0x3B..0x44
constexpr std::uint8_t kF10 = 0x44;
constexpr std::uint8_t kHome = 0x47;
constexpr std::uint8_t kUp = 0x48;
constexpr std::uint8_t kPgUp = 0x49;
constexpr std::uint8_t kLeft = 0x4B;
constexpr std::uint8_t kRight = 0x4D;
constexpr std::uint8_t kEnd = 0x4F;
constexpr std::uint8_t kDown = 0x50;
constexpr std::uint8_t kPgDn = 0x51;
constexpr std::uint8_t kInsert = 0x52;
constexpr std::uint8_t kDelete = 0x53;
// F1..F10
constexpr std::uint8_t function(int n) {
    return static_cast<std::uint8_t>(kF1 + n - 1);
}
constexpr std::uint8_t kA = scan_of('a');
constexpr std::uint8_t kB = scan_of('b');
constexpr std::uint8_t kC = scan_of('c');
constexpr std::uint8_t kD = scan_of('d');
constexpr std::uint8_t kE = scan_of('e');
constexpr std::uint8_t kG = scan_of('g');
constexpr std::uint8_t kI = scan_of('i');
constexpr std::uint8_t kK = scan_of('k');
constexpr std::uint8_t kL = scan_of('l');
constexpr std::uint8_t kM = scan_of('m');
constexpr std::uint8_t kO = scan_of('o');
constexpr std::uint8_t kQ = scan_of('q');
constexpr std::uint8_t kR = scan_of('r');
constexpr std::uint8_t kS = scan_of('s');
constexpr std::uint8_t kU = scan_of('u');
constexpr std::uint8_t kV = scan_of('v');
constexpr std::uint8_t kX = scan_of('x');
}  // namespace scan

namespace key {
constexpr PcKey kEnter = make_key(scan::kEnter, 13);
constexpr PcKey kEsc = make_key(scan::kEsc, 27);
constexpr PcKey kBackspace = make_key(scan::kBackspace, 8);
constexpr PcKey kTab = make_key(scan::kTab, 9);
constexpr PcKey kSpace = make_key(scan::kSpace, ' ');
constexpr PcKey kCtrlC = make_key(scan::kC, 3);
constexpr PcKey kCtrlU = make_key(scan::kU, 21);
constexpr PcKey kCtrlX = make_key(scan::kX, 24);
constexpr PcKey kUp = make_key(scan::kUp, 0);
constexpr PcKey kDown = make_key(scan::kDown, 0);
constexpr PcKey kLeft = make_key(scan::kLeft, 0);
constexpr PcKey kRight = make_key(scan::kRight, 0);
constexpr PcKey kHome = make_key(scan::kHome, 0);
constexpr PcKey kEnd = make_key(scan::kEnd, 0);
constexpr PcKey kPgUp = make_key(scan::kPgUp, 0);
constexpr PcKey kPgDn = make_key(scan::kPgDn, 0);
constexpr PcKey kInsert = make_key(scan::kInsert, 0);
constexpr PcKey kDelete = make_key(scan::kDelete, 0);
constexpr PcKey function_key(int n) {  // n = 1..10
    return make_key(scan::function(n), 0);
}
}  // namespace key

// The key that typing this ASCII character on a US keyboard gives
// (shifted or not), or 0 when no key types it. Control characters
// 1..26 are Ctrl with a letter; CR and LF are Enter, DEL Backspace.
PcKey key_for_char(unsigned char c);

// One piece of keyboard input as a front end hands it to the machine
// (Machine::take_input): a key, the keyboard interrupt, or nothing (input
// the PC has no key for).
struct KeyInput {
    PcKey key = 0;
    bool interrupt = false;
    static constexpr KeyInput of(PcKey key) { return KeyInput{key, false}; }
    static constexpr KeyInput keyboard_interrupt() { return KeyInput{0, true}; }
    constexpr bool empty() const { return key == 0 && !interrupt; }
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

// What typing this character means to the PC, whichever front end it came
// through: Ctrl-C is the keyboard interrupt, ASCII the US keyboard's keys
// (key_for_char), and a character of the PC's set beyond ASCII its code
// with scan code 0, as typed on the numeric keypad with Alt (U+00E9, é,
// gives 82h); any other character, nothing.
KeyInput key_input_for(char32_t ch);

// The named key of a key script ("Enter", "Esc", "F1", "PgDn", "Ctrl-U"...), or 0.
PcKey key_for_name(const char* name);

}  // namespace tvx
