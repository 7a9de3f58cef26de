/*
 * Runs the cursor as a loop that rebuilds the screen for each key: the clean page goes back first,
 * which wipes the last cursor, boxes and prompts, then the boxes and the line are drawn at x and a
 * key is awaited. Position and hit count are local, so a new start begins at index 1.00 with the
 * sound available again. keys.clean must hold the plot before the loop starts.
 */
#include "plots/value_cursor.h"

#include "pc/machine.h"
#include "pc/standard_output.h"
#include "plots/plot_print_save.h"
#include "screen/lines.h"
#include "screen/screen_copy.h"

namespace tvx {
namespace {

// Only the first two hits of an end sound, from V until the cursor is left.
constexpr int kAudibleHits = 2;

constexpr int kArrowStep = 1;  // 0.01 index
constexpr int kTabStep = 25;   // 0.25 index

// Landing exactly on the end is no hit: Tab from 375 gives 400 without one, Tab from 380 gives 400
// with one.
CursorMove step_up(int x, int step) {
    if (x <= kCursorLast - step) return {x + step, false};
    return {kCursorLast, true};
}

CursorMove step_down(int x, int step) {
    if (x >= step) return {x - step, false};
    return {0, true};
}

void draw_cursor(Graphics& graphics, int x) {
    draw_line(graphics, x, -20, x, 520, kPlotCyan);
    draw_line(graphics, x - 5, -10, x + 5, -10, kPlotCyan);
    draw_line(graphics, x - 5, 510, x + 5, 510, kPlotCyan);
}

}  // namespace

CursorMove move_value_cursor(int x, std::uint8_t scan) {
    switch (scan) {
        case scan::kRight:
            return step_up(x, kArrowStep);
        case scan::kLeft:
            return step_down(x, kArrowStep);
        case scan::kTab:
            return step_up(x, kTabStep);
        case scan::kBackspace:
            return step_down(x, kTabStep);
        default:
            return {x, false};
    }
}

void value_cursor(PlotScreen& plot, const CcPlotKeys& keys) {
    int x = kCursorStart;
    int hits = 0;
    for (;;) {
        restore_screen_page(plot.machine, 0, keys.clean->start());
        if (keys.value_boxes) keys.value_boxes(plot, x);
        draw_cursor(plot.graphics, x);
        std::uint8_t scan = scan_code(plot.machine.wait_key());
        switch (scan) {
            case scan::kEnter:
            case scan::kEsc:
            case scan::kSpace:
                restore_clean_plot(plot, keys);
                return;
            case scan::kS:
                annotated_print_save(plot, keys);
                break;
            default: {
                CursorMove move = move_value_cursor(x, scan);
                x = move.x;
                // The count grows only when a move was stopped, so the third stop and later ones
                // are silent.
                if (move.hit_end && ++hits <= kAudibleHits) stdout_printf(plot.machine, "%c", 7);
                break;
            }
        }
    }
}

}  // namespace tvx
