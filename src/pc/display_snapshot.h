// What the display shows, taken whole so that it can be put back exactly:
// the text cells, the graphics page, the hardware cursor and its shape. The
// interrupt dialogue writes over whatever is on the screen (scrolling it at
// the bottom row) and leaves no trace once it has put this back.
#pragma once

#include <array>
#include <cstdint>

#include "pc/machine.h"

namespace tvx {

class DisplaySnapshot {
  public:
    explicit DisplaySnapshot(const Machine& machine);
    // Puts the display back as it was taken (in the video mode in force).
    void restore(Machine& machine) const;

  private:
    std::array<Cell, kScreenRows * kScreenCols> cells_;
    std::array<std::uint8_t, kGraphicsPageBytes> page_;
    int cursor_row_, cursor_col_;
    std::uint8_t cursor_start_, cursor_end_;
};

}  // namespace tvx
