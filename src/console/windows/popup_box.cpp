// The box grows by one cell on every side per step, from the centre cell
// (two centre rows or columns when the size is even) out to its frame; each
// step is a whole box drawn over the smaller one before it. Shrinking puts
// the saved screen back before drawing each smaller box, so that nothing of
// the larger one is left behind.
#include "console/windows/popup_box.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

#include "pc/standard_output.h"

namespace tvx {
namespace {

// How long each step of the growing box stays on the screen.
constexpr int kGrowthStepMs = 5;

// The box after step steps of growth from its centre.
ScreenRect step_rect(const ScreenRect& full, int step) {
    int centre_top = (full.top + full.bottom) / 2;
    int centre_bottom = (full.top + full.bottom + 1) / 2;
    int centre_left = (full.left + full.right) / 2;
    int centre_right = (full.left + full.right + 1) / 2;
    return {std::max(full.top, centre_top - step), std::max(full.left, centre_left - step),
            std::min(full.bottom, centre_bottom + step), std::min(full.right, centre_right + step)};
}

int growth_steps(const ScreenRect& full) {
    return std::max((full.top + full.bottom) / 2 - full.top,
                    (full.left + full.right) / 2 - full.left);
}

// Lets the user see one step of the animation.
void show_step(Machine& machine) {
    machine.present();
    machine.rest(kGrowthStepMs);
}

}  // namespace

std::unique_ptr<PopupBox> popup_open(Machine& machine, int top, int left, int bottom, int right,
                                     int border, int fg, int bg, int border_fg, int border_bg) {
    ScreenRect frame{top, left, bottom, right};
    if (!frame.on_screen() || frame.rows() < 3 || frame.cols() < 3) return nullptr;
    auto box = std::make_unique<PopupBox>(machine, frame);
    box->border = border;
    box->attr = make_attr(fg, bg);
    box->border_attr = make_attr(border_fg, border_bg);
    int steps = growth_steps(frame);
    for (int step = 0; step <= steps; ++step) {
        draw_box(machine, step_rect(frame, step), border, box->attr, box->border_attr);
        show_step(machine);
    }
    return box;
}

void popup_goto(PopupBox& box, int row, int col) {
    box.cur_row = row;
    box.cur_col = col;
}

int popup_printf(PopupBox& box, int fg, int bg, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = string_vprintf(format, args);
    va_end(args);
    if (text.empty()) return 0;

    int first_row = box.frame.top + 1, last_row = box.frame.bottom - 1;
    int first_col = box.frame.left + 1, last_col = box.frame.right - 1;
    int width = last_col - first_col + 1;
    std::uint8_t attr = make_attr(fg, bg);
    int written = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        if (box.cur_col < 0) box.cur_col = 0;
        if (box.cur_col >= width) {
            box.cur_col = 0;
            ++box.cur_row;
        }
        int row = first_row + box.cur_row;
        if (box.cur_row < 0 || row > last_row) break;
        int n = put_clipped(box.machine, row, first_col + box.cur_col, last_col, rest, attr);
        box.cur_col += n;
        written += n;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return written;
}

void popup_close(std::unique_ptr<PopupBox> box) {
    if (!box) return;
    Machine& machine = box->machine;
    for (int step = growth_steps(box->frame) - 1; step >= 0; --step) {
        box->beneath.restore(machine);
        draw_box(machine, step_rect(box->frame, step), box->border, box->attr, box->border_attr);
        show_step(machine);
    }
    box->beneath.restore(machine);
    machine.present();
}

int put_text_at(Machine& machine, const char* text, int fg, int bg, int row, int col) {
    if (text == nullptr || row < 0 || row >= kScreenRows || col < 0 || col >= kScreenCols)
        return -1;
    put_clipped(machine, row, col, kScreenCols - 1, text, make_attr(fg, bg));
    return 0;
}

}  // namespace tvx
