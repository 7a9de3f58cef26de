// Scan codes of the letter keys that the plot screens answer.
#pragma once

#include <cstdint>

namespace tvx::plot_scan {

constexpr std::uint8_t kNone = 0x00;  // Ctrl+Break, Alt with the numeric pad
constexpr std::uint8_t kE = 0x12;
constexpr std::uint8_t kO = 0x18;
constexpr std::uint8_t kS = 0x1F;
constexpr std::uint8_t kG = 0x22;
constexpr std::uint8_t kL = 0x26;
constexpr std::uint8_t kV = 0x2F;
constexpr std::uint8_t kF7 = 0x41;
constexpr std::uint8_t kF8 = 0x42;
constexpr std::uint8_t kF9 = 0x43;
constexpr std::uint8_t kF10 = 0x44;

}  // namespace tvx::plot_scan
