// The BIOS data area (segment 0040h) as the video BIOS keeps it and the
// program reads it, and the colour graphics adapter's colour-select
// register beside the CRT controller's port: the one statement of where
// each fact lies.
#pragma once

#include <cstdint>

namespace tvx::bios {

inline constexpr int kVideoMode = 0x49;     // byte: the current video mode
inline constexpr int kColumns = 0x4A;       // word: its text columns
inline constexpr int kActivePage = 0x62;    // byte: the page shown
inline constexpr int kCrtPort = 0x63;       // word: the CRT controller's port
inline constexpr int kColourSelect = 0x66;  // byte: the value last sent to the colour select

// The CRT controller's port on a colour adapter, and the colour-select
// register's place beside it.
inline constexpr std::uint16_t kColourCrtPort = 0x3D4;
inline constexpr int kColourSelectPortOffset = 5;

}  // namespace tvx::bios
