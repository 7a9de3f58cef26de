// A machine whose screen starts with a pattern in every cell, so that any
// cell a window fails to restore shows up, and helpers to read windows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/windows/window_layer.h"
#include "pc/cp437.h"
#include "pc/machine.h"

namespace tvx::testing {

using ScreenCells = std::array<Cell, kScreenRows * kScreenCols>;

// A character and a colour that differ from cell to cell (never a blank).
inline void fill_pattern(Machine& machine) {
    for (int row = 0; row < kScreenRows; ++row)
        for (int col = 0; col < kScreenCols; ++col)
            machine.cell(row, col) = Cell{static_cast<std::uint8_t>('A' + (row * 7 + col) % 26),
                                          static_cast<std::uint8_t>(0x10 + (row + col) % 0x60)};
}

// Where two screens differ, for a readable failure.
inline std::string screen_differences(const ScreenCells& expected, const ScreenCells& actual) {
    std::string text;
    int shown = 0;
    for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
        if (expected[i] == actual[i]) continue;
        if (++shown > 10) return text + "...\n";
        text += "row " + std::to_string(i / kScreenCols) + " col " +
                std::to_string(i % kScreenCols) + ": expected '" +
                static_cast<char>(expected[i].ch) + "'/" + std::to_string(expected[i].attr) +
                ", got '" + static_cast<char>(actual[i].ch) + "'/" +
                std::to_string(actual[i].attr) + "\n";
    }
    return text;
}

// Cells first..last of a screen row as UTF-8.
inline std::string row_text(const Machine& machine, int row, int first, int last) {
    std::string text;
    for (int col = first; col <= last; ++col)
        text += utf8_encode(cp437_to_unicode(machine.cell(row, col).ch));
    return text;
}

// One interior row of a window, trailing blanks removed.
inline std::string interior_row(const Machine& machine, const TextWindow& window, int row) {
    std::string text;
    for (int col = window.first_col(); col <= window.last_col; ++col)
        text += static_cast<char>(machine.cell(window.first_row() + row, col).ch);
    return text.erase(text.find_last_not_of(' ') + 1);
}

class WindowTest : public ::testing::Test {
  public:
    WindowTest() : layer(machine) {
        fill_pattern(machine);
        layer.wrap_mode = true;
        layer.windows_init();
    }

    void use_program_shadow() { layer.set_shadow(1, 8, 0, 0); }

    // A bordered window with one set of colours for everything.
    TextWindow* open(int top, int left, int rows, int cols, int fg = 7, int bg = 1,
                     const char* title = "") {
        return layer.win_open({top, left, rows, cols}, single_frame({fg, bg}), title);
    }

    Machine machine;
    WindowLayer layer;
};

}  // namespace tvx::testing
