// The canvas's pixels, painted at most once a frame: the front end hands
// over what the machine shows at each present, and the page's frame
// callback asks for the rectangle that changed since the last frame (the
// screen, or only the blink) to copy it to the canvas.
#pragma once

#include <cstdint>

#include "pc/screen_pixels.h"

namespace tvx {

// What one frame changed, for the page: x, y, w, h of the changed pixels (w
// 0: nothing), the image's size and its pixels. Ints, so that the page
// reads them from the heap in one place.
struct FrameDamage {
    std::int32_t x = 0, y = 0, w = 0, h = 0;
    std::int32_t width = 0, height = 0;
    std::int32_t rgba = 0;    // the address of the pixels in the heap
    std::int32_t frames = 0;  // frames painted so far
};

class FramePainter {
  public:
    void show(const DisplayState& screen);
    // now in milliseconds of the page's clock; frozen keeps the blink lit
    // (for pictures that are compared).
    const FrameDamage& paint(double now, bool frozen);

  private:
    DisplayState pending_;
    bool dirty_ = false;
    BlinkPhase blink_;
    bool painted_ = false;
    ScreenImage image_, next_;
    FrameDamage damage_;
};

}  // namespace tvx
