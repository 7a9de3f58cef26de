// The CP437 box characters that frame the windows, the pick list and the
// pop-up boxes.
#pragma once

#include <cstdint>

namespace tvx {

struct FrameGlyphs {
    std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

inline constexpr FrameGlyphs kSingleFrame = {218, 191, 192, 217, 196, 179};  // ┌ ┐ └ ┘ ─ │
inline constexpr FrameGlyphs kDoubleFrame = {201, 187, 200, 188, 205, 186};  // ╔ ╗ ╚ ╝ ═ ║

// A frame drawn all in one character.
constexpr FrameGlyphs uniform_frame(std::uint8_t ch) {
    return {ch, ch, ch, ch, ch, ch};
}

}  // namespace tvx
