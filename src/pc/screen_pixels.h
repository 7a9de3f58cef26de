// The display as its monitor shows it, pixel for pixel: the text screen as
// 640x200 pixels (80x25 cells of our 8x8 font in the sixteen colours, the
// blinking characters and the hardware cursor as the moment of the blink
// has them), a graphics page as its own pixels (320x200 in four colours).
// The web page draws what this renders, and the tests compare with it.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/display_state.h"

namespace tvx {

// Where the blink stands: the CGA blinks the cursor every 8 frames of its
// 60 Hz picture and blinking characters every 16.
struct BlinkPhase {
    bool characters_lit = true;
    bool cursor_lit = true;
    friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};
BlinkPhase blink_phase_at(double milliseconds);

// Pixels left to right, rows top down, four bytes each: red, green, blue
// and an opaque alpha.
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The text modes at 8 pixels a cell across 640 pixels, 200 rows; modes 4
// and 5 at 320x200, mode 6 at 640x200.
void render_screen(const DisplayState& screen, BlinkPhase blink, ScreenImage& image);

}  // namespace tvx
