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

// Scan codes of the US keyboard that the program's menus test.
namespace scan {
constexpr std::uint8_t kEsc = 0x01;
constexpr std::uint8_t kBackspace = 0x0E;
constexpr std::uint8_t kTab = 0x0F;
constexpr std::uint8_t kQ = 0x10;
constexpr std::uint8_t kR = 0x13;
constexpr std::uint8_t kEnter = 0x1C;
constexpr std::uint8_t kD = 0x20;
constexpr std::uint8_t kK = 0x25;
constexpr std::uint8_t kX = 0x2D;
constexpr std::uint8_t kC = 0x2E;
constexpr std::uint8_t kB = 0x30;
constexpr std::uint8_t kM = 0x32;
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
}  // namespace scan

namespace key {
constexpr PcKey kEnter = make_key(scan::kEnter, 13);
constexpr PcKey kEsc = make_key(scan::kEsc, 27);
constexpr PcKey kBackspace = make_key(scan::kBackspace, 8);
constexpr PcKey kTab = make_key(scan::kTab, 9);
constexpr PcKey kSpace = make_key(scan::kSpace, ' ');
constexpr PcKey kCtrlC = make_key(scan::kC, 3);
constexpr PcKey kCtrlU = make_key(0x16, 21);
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
    return make_key(static_cast<std::uint8_t>(scan::kF1 + n - 1), 0);
}
}  // namespace key

// The key that typing this ASCII character on a US keyboard gives
// (shifted or not), or 0 when no key types it. Control characters
// 1..26 are Ctrl with a letter.
PcKey key_for_char(unsigned char c);

// The named key of a key script ("Enter", "Esc", "F1", "PgDn", "Ctrl-U"...), or 0.
PcKey key_for_name(const char* name);

}  // namespace tvx
