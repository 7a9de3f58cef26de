// The drawing state of the plots: the device viewport and the world window
// mapped onto it, the world flag with the clipping it brings, the current
// point and the display routines of the selected adapter. One Graphics lives
// with the machine it draws on and is passed to every drawing operation.
#pragma once

namespace tvx {

class Machine;
struct Graphics;

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// How one adapter lays out its graphics page.
struct DisplayRoutines {
    // Writes one pixel in device coordinates (clip rectangle honoured).
    void (*put_pixel)(Graphics& graphics, int x, int y, int colour);
    int bytes_per_row;
};

struct Graphics {
    explicit Graphics(Machine& machine) : machine(machine) {}

    Machine& machine;
    Rect viewport;
    Rect window;
    float scale_x = 0.0F;
    float scale_y = 0.0F;
    int world = 0;        // 1: drawing coordinates are world coordinates
    int clip = 0;         // 1: pixels outside clip_rect are not drawn
    int saved_clip = -1;  // clip flag remembered when the world flag went on; -1: none
    Rect clip_rect;
    Point current;
    const DisplayRoutines* routines = nullptr;  // nothing is drawn until selected
};

// Installs the CGA routines (mode 4 layout, 80 bytes a row).
void select_cga_routines(Graphics& graphics);
// The device rectangle, which becomes the clip rectangle as well.
void set_viewport(Graphics& graphics, int x1, int y1, int x2, int y2);
// The world rectangle mapped onto the current viewport.
void set_window(Graphics& graphics, int wx1, int wy1, int wx2, int wy2);
// World coordinates on (clipped to the viewport) or off (clip flag restored).
void set_world_mode(Graphics& graphics, bool on);
// The device pixel of a world point, truncated toward zero.
Point world_to_device(const Graphics& graphics, int wx, int wy);
// Sets the current point (no conversion).
void move_to(Graphics& graphics, int x, int y);

}  // namespace tvx
