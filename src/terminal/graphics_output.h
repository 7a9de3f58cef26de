// How the terminal shows the graphics page: as character cells (braille
// dots, or ASCII strokes) or, where the terminal draws them, as one sixel
// image. TOLVANEX_GRAPHICS=sixel or =braille forces the one or the other;
// otherwise the terminal's answers decide.
#pragma once

#include <cstring>

namespace tvx {

enum class GraphicsOutput { kCells, kSixel };

enum class GraphicsChoice { kAsked, kSixel, kCells };

inline constexpr const char* kGraphicsVariable = "TOLVANEX_GRAPHICS";

// The choice that the variable's value (null when unset) makes.
inline GraphicsChoice graphics_choice(const char* value) {
    if (value == nullptr) return GraphicsChoice::kAsked;
    if (std::strcmp(value, "sixel") == 0) return GraphicsChoice::kSixel;
    if (std::strcmp(value, "braille") == 0 || std::strcmp(value, "cells") == 0)
        return GraphicsChoice::kCells;
    return GraphicsChoice::kAsked;
}

}  // namespace tvx
