/*
 * Switches between plot and text mode and draws the frames of the capability and the probability
 * plots. A plot enters its screen first, then draws one frame, which leaves viewport, window and
 * world mode set for the curves that follow.
 */
#include "plots/plot_frame.h"

#include "pc/machine.h"
#include "screen/graphics_mode.h"
#include "screen/lines.h"

namespace tvx {
namespace {

// The box of both frames: a closed polyline in cyan from its first corner.
void draw_box(Graphics& graphics, Point first, Point second, Point third, Point fourth) {
    move_to(graphics, first.x, first.y);
    line_to(graphics, second.x, second.y, kPlotCyan);
    line_to(graphics, third.x, third.y, kPlotCyan);
    line_to(graphics, fourth.x, fourth.y, kPlotCyan);
    line_to(graphics, first.x, first.y, kPlotCyan);
}

}  // namespace

ScreenBuffers& plot_buffers(Session& session) {
    // Allocated once and then reused, so pointers into the buffers stay good as long as the
    // session keeps them.
    if (!session.screen_buffers) session.screen_buffers = std::make_unique<ScreenBuffers>();
    return *session.screen_buffers;
}

void enter_plot_screen(PlotScreen& plot) {
    select_cga_routines(plot.graphics);
    set_video_mode(plot.machine, 4, 2, 0);
}

void leave_plot_screen(PlotScreen& plot) {
    set_video_mode(plot.machine, 3, 0, 0);
}

void cc_plot_frame(PlotScreen& plot) {
    Graphics& graphics = plot.graphics;
    set_viewport(graphics, 0, 0, kGraphicsWidth - 1, kGraphicsHeight - 1);
    // This first window spans the whole screen and serves to place the box: y = 520 falls near
    // pixel row 30 of 200, below the 24 rows that three text lines take.
    set_window(graphics, -9, 615, 410, -24);
    set_world_mode(graphics, true);
    // the box's corners, in device pixels, become the viewport of the plot
    Point top_left = world_to_device(graphics, -5, 520);
    // Both corners have to be converted before the viewport and window change, as the conversion
    // depends on them.
    Point bottom_right = world_to_device(graphics, 405, -20);
    set_world_mode(graphics, false);
    set_viewport(graphics, top_left.x, top_left.y, bottom_right.x, bottom_right.y);
    // The window now ends exactly at the box, 5 units outside grid points 0 and 400, which leaves
    // room for the ticks.
    set_window(graphics, -5, 520, 405, -20);
    set_world_mode(graphics, true);

    draw_box(graphics, {-5, -20}, {-5, 520}, {405, 520}, {405, -20});
    // Levels are probability x 500, so a tick every 100 marks steps of 0.2.
    for (int y = 0; y <= 500; y += 100) {
        draw_line(graphics, -5, y, 0, y, kPlotCyan);
        draw_line(graphics, 400, y, 405, y, kPlotCyan);
    }
    // index 1 in white, 2 and 3 in cyan
    draw_dashed_line(graphics, 100, 0, 100, 500, kPlotWhite);
    draw_dashed_line(graphics, 200, 0, 200, 500, kPlotCyan);
    draw_dashed_line(graphics, 300, 0, 300, 500, kPlotCyan);
}

void pp_plot_frame(PlotScreen& plot) {
    Graphics& graphics = plot.graphics;
    // The viewport ends at pixel 190, short of pixel 200, where text column 26 begins.
    set_viewport(graphics, 10, 5, 190, 195);
    set_window(graphics, -150, 1030, 1030, -100);
    set_world_mode(graphics, true);

    draw_box(graphics, {-30, 1020}, {-30, -30}, {1020, -30}, {1020, 1020});
    for (int t = 0; t <= 800; t += 200) {
        draw_line(graphics, -30, t, 0, t, kPlotCyan);
        draw_line(graphics, t, -30, t, 0, kPlotCyan);
    }
    // Points whose two coordinates agree fall on this line, so distance from it shows the misfit.
    draw_line(graphics, 0, 0, 1000, 1000, kPlotMagenta);
}

}  // namespace tvx
