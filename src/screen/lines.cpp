// Lines step one pixel at a time with an integer error term. The solid line
// always runs left to right, so that a line and its reverse light the same
// pixels; the dashed line runs from its first point to its second, since
// the dash pattern starts at the first.
#include "screen/lines.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "screen/graphics.h"
#include "screen/pixels.h"

namespace tvx {
namespace {

// Device coordinates are 16-bit on the adapter; keeping them there keeps
// every difference below within int.
constexpr int kCoordinateLimit = 32767;

Point device_point(const Graphics& graphics, int x, int y) {
    if (graphics.world != 0) return world_to_device(graphics, x, y);
    return Point{std::clamp(x, -kCoordinateLimit, kCoordinateLimit),
                 std::clamp(y, -kCoordinateLimit, kCoordinateLimit)};
}

void horizontal_run(Graphics& graphics, int x1, int x2, int y, int colour) {
    for (int x = x1; x <= x2; ++x)
        put_pixel(graphics, x, y, colour);
}

void vertical_run(Graphics& graphics, int x, int y1, int y2, int colour) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y)
        put_pixel(graphics, x, y, colour);
}

void device_line(Graphics& graphics, Point from, Point to, int colour) {
    if (from.x > to.x) std::swap(from, to);
    int dx = to.x - from.x;
    int dy = std::abs(to.y - from.y);
    int sy = to.y >= from.y ? 1 : -1;
    if (dy == 0) return horizontal_run(graphics, from.x, to.x, from.y, colour);
    if (dx == 0) return vertical_run(graphics, from.x, from.y, to.y, colour);
    int x = from.x, y = from.y;
    if (dx == dy) {
        for (int i = 0; i <= dx; ++i, ++x, y += sy)
            put_pixel(graphics, x, y, colour);
        return;
    }
    int error = 0;
    if (dx > dy) {
        for (int i = 0; i <= dx; ++i) {
            put_pixel(graphics, x, y, colour);
            ++x;
            error += dy;
            if (error > dx / 2) {
                y += sy;
                error -= dx;
            }
        }
    } else {
        for (int i = 0; i <= dy; ++i) {
            put_pixel(graphics, x, y, colour);
            y += sy;
            error += dx;
            if (error > dy / 2) {
                ++x;
                error -= dy;
            }
        }
    }
}

}  // namespace

void draw_line(Graphics& graphics, int x1, int y1, int x2, int y2, int colour) {
    device_line(graphics, device_point(graphics, x1, y1), device_point(graphics, x2, y2), colour);
}

void line_to(Graphics& graphics, int x, int y, int colour) {
    draw_line(graphics, x, y, graphics.current.x, graphics.current.y, colour);
    graphics.current = Point{x, y};
}

int draw_dashed_line(Graphics& graphics, int x1, int y1, int x2, int y2, int colour) {
    Point from = device_point(graphics, x1, y1);
    Point to = device_point(graphics, x2, y2);
    // the points are device points now: the world flag is off while drawing
    int world = std::exchange(graphics.world, 0);
    put_pixel(graphics, from.x, from.y, colour);
    int extent_x = std::abs(to.x - from.x), extent_y = std::abs(to.y - from.y);
    int step_x = to.x >= from.x ? 1 : -1, step_y = to.y >= from.y ? 1 : -1;
    int longer = std::max(extent_x, extent_y), shorter = std::min(extent_x, extent_y);
    bool x_leads = extent_x >= extent_y;
    int steps = 1;  // the same point twice: the first pixel is all
    if (longer > 0) {
        int x = from.x, y = from.y;
        int error = longer / 2;
        for (int step = 1; step <= longer; ++step) {
            if (x_leads) {
                x += step_x;
            } else {
                y += step_y;
            }
            error += shorter;
            if (error > longer || shorter == longer) {
                if (x_leads) {
                    y += step_y;
                } else {
                    x += step_x;
                }
                error -= longer;
            }
            if (step % 4 != 0) put_pixel(graphics, x, y, colour);
        }
        steps = longer;
    }
    graphics.world = world;
    return steps;
}

}  // namespace tvx
