// The pop-up message box: a framed box that grows from its centre when it
// opens and shrinks back when it closes, giving back the screen beneath.
#pragma once

#include <memory>

#include "console/windows/box_drawing.h"
#include "pc/machine.h"
#include "pc/printf_format.h"

namespace tvx {

struct PopupBox {
    PopupBox(Machine& machine, const ScreenRect& frame)
        : machine(machine), frame(frame), beneath(machine) {}

    Machine& machine;
    ScreenRect frame;
    int border = kDoubleLineBorder;
    std::uint8_t attr = 0x07, border_attr = 0x07;
    int cur_row = 0, cur_col = 0;  // relative to the interior's top-left cell
    SavedScreen beneath;
};

// Opens a box with corners (top, left) and (bottom, right); border kinds
// as in file_picker_frame.h. Null for a box that does not fit the screen
// or has no interior.
std::unique_ptr<PopupBox> popup_open(Machine& machine, int top, int left, int bottom, int right,
                                     int border, int fg, int bg, int border_fg, int border_bg);
// Places the box's cursor inside the frame (row 0, column 0 is the first
// interior cell).
void popup_goto(PopupBox& box, int row, int col);
// Formatted text at the box's cursor as one string: every byte is shown as
// its glyph, the text runs on at the start of the next interior row when a
// row is full and is cut when the interior is. Returns the number written.
int popup_printf(PopupBox& box, int fg, int bg, const char* format, ...) TVX_PRINTF(4, 5);
// Shrinks the box back step by step and restores the screen beneath.
void popup_close(std::unique_ptr<PopupBox> box);

// Writes text at a screen position, cut at the right edge of the screen;
// -1 for a position off the screen.
int put_text_at(Machine& machine, const char* text, int fg, int bg, int row, int col);

}  // namespace tvx
