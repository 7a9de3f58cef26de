// Drawing boxes straight into the machine's cells, for the pop-up message
// box and the picker's pick list. Every write is clipped
// to the screen, so a box that reaches past an edge cannot corrupt memory.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "pc/machine.h"

namespace tvx {

// Border kinds of these boxes; any other value is drawn with that
// character all round.
inline constexpr int kSingleLineBorder = -1;
inline constexpr int kDoubleLineBorder = -2;

// Rows top..bottom and columns left..right, inclusive.
struct ScreenRect {
    int top = 0, left = 0, bottom = 0, right = 0;
    int rows() const { return bottom - top + 1; }
    int cols() const { return right - left + 1; }
    bool on_screen() const {
        return top >= 0 && left >= 0 && bottom <= kLastScreenRow && right < kScreenCols &&
               top <= bottom && left <= right;
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The whole text screen as it was, to be put back exactly.
class SavedScreen {
  public:
    explicit SavedScreen(const Machine& machine) : cells_(machine.cells()) {}
    void restore(Machine& machine) const;

  private:
    std::array<Cell, kScreenRows * kScreenCols> cells_;
};

void put_cell(Machine& machine, int row, int col, std::uint8_t ch, std::uint8_t attr);

// Writes text on one row from col on, cut after last_col (and at the screen's
// edge); returns the number of characters written.
int put_clipped(Machine& machine, int row, int col, int last_col, std::string_view text,
                std::uint8_t attr);

// Clears the rectangle in attr and draws its border in border_attr.
void draw_box(Machine& machine, const ScreenRect& frame, int border, std::uint8_t attr,
              std::uint8_t border_attr);

// The windows' drop shadow (one row below, two columns to the right, dark
// grey on black, characters kept); none when it would leave the screen.
void draw_drop_shadow(Machine& machine, const ScreenRect& frame);

}  // namespace tvx
