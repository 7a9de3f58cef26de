// A scrolling list with a highlight bar in a framed box over the screen.
#pragma once

#include <string>
#include <vector>

#include "pc/machine.h"

namespace tvx {

// Lets the user choose one of items, showing visible rows of them in a
// frame whose top-left corner is (top, left), in fg on bg with the bar in
// the colours exchanged, and the title centred on the top border (on the
// bottom one with title_at_bottom). Border kinds as in file_picker_frame.h.
// Returns the index chosen (0-based), or -1 for Esc, for an empty list and
// for a frame that cannot be placed on the screen. The screen and the
// cursor shape are as before when it returns.
int pick_list(Machine& machine, int top, int left, const std::vector<std::string>& items,
              int visible, int fg, int bg, int border, const std::string& title,
              bool title_at_bottom = false);

}  // namespace tvx
