// How the terminal shows the graphics page: as character cells (braille
// dots, or half blocks, or ASCII strokes where the terminal has no Unicode)
// or, where the terminal draws them, as sixel images. TOLVANEX_GRAPHICS
// =sixel, =braille or =halfblock forces one of them; otherwise (unset, or
// a value it does not know) the terminal's answers decide between sixel
// and braille.
#pragma once

#include <cstring>
#include <optional>

namespace tvx {

enum class GraphicsOutput { kBraille, kHalfBlock, kSixel };

enum class GraphicsChoice { kAsked, kSixel, kBraille, kHalfBlock };

inline constexpr const char* kGraphicsVariable = "TOLVANEX_GRAPHICS";

// The choice that the variable's value (null when unset: kAsked) makes;
// nothing for a value it does not know, which the user is told of.
inline std::optional<GraphicsChoice> graphics_choice(const char* value) {
    if (value == nullptr) return GraphicsChoice::kAsked;
    if (std::strcmp(value, "sixel") == 0) return GraphicsChoice::kSixel;
    if (std::strcmp(value, "braille") == 0 || std::strcmp(value, "cells") == 0)
        return GraphicsChoice::kBraille;
    if (std::strcmp(value, "halfblock") == 0 || std::strcmp(value, "half-block") == 0 ||
        std::strcmp(value, "blocks") == 0)
        return GraphicsChoice::kHalfBlock;
    return std::nullopt;
}

}  // namespace tvx
