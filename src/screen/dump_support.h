// What the printer dumps share: sending bytes and commands to the printer,
// the stop key, and which screens they have a layout for.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "pc/machine.h"

namespace tvx {

inline void send_byte(Machine& machine, int byte) {
    machine.printer_write(static_cast<std::uint8_t>(byte));
}

inline void send_bytes(Machine& machine, std::initializer_list<int> bytes) {
    for (int byte : bytes)
        send_byte(machine, byte);
}

// Characters of a printer command, as they are.
inline void send_text(Machine& machine, std::string_view text) {
    for (char ch : text)
        send_byte(machine, static_cast<unsigned char>(ch));
}

inline constexpr int kEscByte = 0x1B;

// Reads a waiting key, if any; true when it was Esc.
inline bool stop_key_pressed(Machine& machine) {
    return machine.key_available() && scan_code(machine.wait_key()) == scan::kEsc;
}

// The dumps read the four-colour page of modes 4 and 5.
inline bool dump_has_layout(const Machine& machine) {
    return machine.video_mode() == 4 || machine.video_mode() == 5;
}

}  // namespace tvx
