/*
 * Draws the screen last given and finds the rectangle that differs from the frame before. show
 * only records the screen; paint renders it into next_, compares that with image_, then swaps the
 * two, so image_ holds what was last drawn.
 */
#include "web/frame_painter.h"

#include <algorithm>
#include <cstring>

namespace tvx {

void FramePainter::show(const DisplayState& screen) {
    // Before the first paint a screen equal to the initial pending_ must still be taken, or no
    // first frame would be drawn.
    if (screen == pending_ && (dirty_ || painted_)) return;
    pending_ = screen;
    dirty_ = true;
}

const FrameDamage& FramePainter::paint(double now, bool frozen) {
    BlinkPhase blink = frozen ? BlinkPhase{} : blink_phase_at(now);
    damage_.w = damage_.h = 0;
    // nothing before the first screen, and nothing when neither the screen
    // nor the blink moved
    if (!dirty_ && (!painted_ || blink == blink_)) return damage_;
    render_screen(pending_, blink, next_);
    dirty_ = false;
    blink_ = blink;
    int x0 = next_.width, y0 = next_.height, x1 = -1, y1 = -1;
    if (!painted_ || next_.width != image_.width || next_.height != image_.height) {
        x0 = y0 = 0;
        x1 = next_.width - 1;
        y1 = next_.height - 1;
    } else {
        // the bounding box of the pixels that differ, row by row
        std::size_t row_bytes = static_cast<std::size_t>(next_.width) * 4;
        for (int y = 0; y < next_.height; ++y) {
            const std::uint8_t* a = &next_.rgba[y * row_bytes];
            const std::uint8_t* b = &image_.rgba[y * row_bytes];
            if (std::memcmp(a, b, row_bytes) == 0) continue;
            int first = 0, last = next_.width - 1;
            // Neither scan needs a bounds check: the row is known to differ, so both stop at a
            // differing pixel.
            while (std::memcmp(a + first * 4, b + first * 4, 4) == 0)
                ++first;
            while (std::memcmp(a + last * 4, b + last * 4, 4) == 0)
                --last;
            x0 = std::min(x0, first);
            x1 = std::max(x1, last);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    std::swap(image_, next_);
    painted_ = true;
    damage_.width = image_.width;
    damage_.height = image_.height;
    damage_.rgba = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(image_.rgba.data()));
    // A render that changed no pixel leaves w and h at 0 and frames uncounted. Differences in
    // columns 8 to 15 give a w of 15 - 8 + 1 = 8.
    if (x1 >= x0 && y1 >= y0) {
        damage_.x = x0;
        damage_.y = y0;
        damage_.w = x1 - x0 + 1;
        damage_.h = y1 - y0 + 1;
        ++damage_.frames;
    }
    return damage_;
}

}  // namespace tvx
