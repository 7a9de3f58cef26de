#include <cmath>
#include <cstdint>
#include <limits>

#include "screen/graphics.h"

namespace tvx {
namespace {

// Device coordinates are 16-bit on the adapter.
constexpr double kCoordinateLimit = 32767.0;

// (device extent) / (world extent) in extended precision, kept in single.
float axis_scale(int device_from, int device_to, int world_from, int world_to) {
    auto device = static_cast<long double>(static_cast<std::int64_t>(device_to) - device_from);
    auto world = static_cast<long double>(static_cast<std::int64_t>(world_to) - world_from);
    if (world == 0.0L) {
        // a zero-width window is not guarded: the scale is infinite (or NaN for 0/0)
        if (device == 0.0L) return std::numeric_limits<float>::quiet_NaN();
        return device > 0 ? std::numeric_limits<float>::infinity()
                          : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(device / world);
}

// trunc((w - from) * scale), kept within the 16-bit device range; a NaN
// (zero-width window, point on its edge) counts as no offset.
int scaled_offset(int w, int from, float scale) {
    double offset =
        static_cast<double>(static_cast<std::int64_t>(w) - from) * static_cast<double>(scale);
    if (std::isnan(offset)) return 0;
    if (offset > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
    if (offset < -kCoordinateLimit) return static_cast<int>(-kCoordinateLimit);
    return static_cast<int>(std::trunc(offset));
}

}  // namespace

void set_viewport(Graphics& graphics, int x1, int y1, int x2, int y2) {
    graphics.viewport = Rect{x1, y1, x2, y2};
    graphics.clip_rect = graphics.viewport;
}

void set_window(Graphics& graphics, int wx1, int wy1, int wx2, int wy2) {
    graphics.window = Rect{wx1, wy1, wx2, wy2};
    const Rect& view = graphics.viewport;
    graphics.scale_x = axis_scale(view.x1, view.x2, wx1, wx2);
    graphics.scale_y = axis_scale(view.y1, view.y2, wy1, wy2);
}

void set_world_mode(Graphics& graphics, bool on) {
    if (on) {
        // remembered only when the flag goes on, so a repeated "on" keeps the first value
        if (graphics.world == 0) graphics.saved_clip = graphics.clip;
        graphics.world = 1;
        graphics.clip = 1;
    } else {
        graphics.world = 0;
        if (graphics.saved_clip != -1) graphics.clip = graphics.saved_clip;
    }
}

Point world_to_device(const Graphics& graphics, int wx, int wy) {
    const Rect& window = graphics.window;
    return Point{scaled_offset(wx, window.x1, graphics.scale_x) + graphics.viewport.x1,
                 scaled_offset(wy, window.y1, graphics.scale_y) + graphics.viewport.y1};
}

void move_to(Graphics& graphics, int x, int y) {
    graphics.current = Point{x, y};
}

}  // namespace tvx
