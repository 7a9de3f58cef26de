/*
 * Paints boxes, text and shadows by changing the machine's text cells one at a time. Boxes and
 * text go through put_cell, which drops positions off the screen, while the shadow checks its
 * bounds once and then touches colours only.
 */
#include "console/windows/box_drawing.h"

#include "console/windows/frame_glyphs.h"

namespace tvx {
namespace {

constexpr std::uint8_t kShadowAttr = make_attr(8, 0);  // dark grey on black

FrameGlyphs glyphs_for(int border) {
    if (border == kSingleLineBorder) return kSingleFrame;
    if (border == kDoubleLineBorder) return kDoubleFrame;
    // The negative kinds must be tested first, since the cast keeps just the low eight bits: 42
    // gives a frame of asterisks, but -1 would become character 255.
    return uniform_frame(static_cast<std::uint8_t>(border));
}

bool on_screen(int row, int col) {
    return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols;
}

}  // namespace

void SavedScreen::restore(Machine& machine) const {
    for (int row = 0; row < kScreenRows; ++row)
        for (int col = 0; col < kScreenCols; ++col)
            machine.cell(row, col) = cells_[row * kScreenCols + col];
}

void put_cell(Machine& machine, int row, int col, std::uint8_t ch, std::uint8_t attr) {
    if (on_screen(row, col)) machine.cell(row, col) = Cell{ch, attr};
}

// The count lets popup_printf drop what was written and carry on in the next row. With col 5,
// last_col 7 and five characters, three are written and 3 is returned; a row off the screen gives
// 0.
int put_clipped(Machine& machine, int row, int col, int last_col, std::string_view text,
                std::uint8_t attr) {
    if (row < 0 || row >= kScreenRows) return 0;
    if (last_col >= kScreenCols) last_col = kScreenCols - 1;
    int written = 0;
    for (char ch : text) {
        int at = col + written;
        if (at > last_col) break;
        put_cell(machine, row, at, static_cast<std::uint8_t>(ch), attr);
        ++written;
    }
    return written;
}

void draw_box(Machine& machine, const ScreenRect& frame, int border, std::uint8_t attr,
              std::uint8_t border_attr) {
    FrameGlyphs g = glyphs_for(border);
    for (int row = frame.top; row <= frame.bottom; ++row) {
        for (int col = frame.left; col <= frame.right; ++col) {
            bool edge_row = row == frame.top || row == frame.bottom;
            bool edge_col = col == frame.left || col == frame.right;
            std::uint8_t ch = ' ';
            // a box one cell thin (the first steps of a growing pop-up) is a bare line
            if (frame.rows() == 1) {
                ch = g.horizontal;
            } else if (frame.cols() == 1) {
                ch = g.vertical;
            } else if (edge_row && edge_col) {
                if (row == frame.top)
                    ch = col == frame.left ? g.top_left : g.top_right;
                else
                    ch = col == frame.left ? g.bottom_left : g.bottom_right;
            } else if (edge_row) {
                ch = g.horizontal;
            } else if (edge_col) {
                ch = g.vertical;
            }
            put_cell(machine, row, col, ch, edge_row || edge_col ? border_attr : attr);
        }
    }
}

void draw_drop_shadow(Machine& machine, const ScreenRect& frame) {
    int below = frame.bottom + 1;
    int far_right = frame.right + 2;
    // The writes below bypass put_cell, so this test guards the bottom and right edges; the
    // frame's top and left must already be on the screen.
    if (below > kLastScreenRow || far_right >= kScreenCols) return;
    auto shade = [&machine](int row, int col) { machine.cell(row, col).attr = kShadowAttr; };
    // The shadow starts two columns in and one row down. A frame with rows 2 to 5 and columns 10
    // to 20 shades columns 12 to 22 of row 6, then columns 21 and 22 of rows 3 to 5.
    for (int col = frame.left + 2; col <= far_right; ++col)
        shade(below, col);
    for (int row = frame.top + 1; row <= frame.bottom; ++row) {
        shade(row, frame.right + 1);
        shade(row, frame.right + 2);
    }
}

}  // namespace tvx
