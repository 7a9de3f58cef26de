// The one walk over a grid of cells that finds what to redraw: runs of
// changed cells on each row, each handed over as [first, end).
#pragma once

namespace tvx {

template <typename Changed, typename Run>
void for_each_changed_run(int rows, int cols, Changed changed, Run run) {
    for (int row = 0; row < rows; ++row) {
        int start = -1;
        for (int col = 0; col <= cols; ++col) {
            bool differs = col < cols && changed(row, col);
            if (differs && start < 0) start = col;
            if (!differs && start >= 0) {
                run(row, start, col);
                start = -1;
            }
        }
    }
}

}  // namespace tvx
