// Sorting a run of values while a second run follows every move.
#pragma once

#include <span>

namespace tvx {

// Sorts keys into ascending order by heapsort (a max-heap over the run, then
// the largest remaining value moved to the end of the unsorted part and the
// heap restored), moving the element of carried at the same place with each
// key. carried must be at least as long as keys; equal keys may change order.
void sort_pairs(std::span<double> keys, std::span<double> carried);

}  // namespace tvx
