/*
 * Returns one shared, value-initialized glyph for every character code; being static, it outlives
 * the call.
 */
#include "console/font8x8.h"

namespace tvx {

const Glyph& font8x8_glyph(std::uint8_t) {
    static const Glyph blank{};
    return blank;
}

}  // namespace tvx
