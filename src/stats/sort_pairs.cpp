/*
 * Sorts keys in place by heapsort, with both runs exchanged through Pairs::swap so that each pair
 * stays together.
 */
#include "stats/sort_pairs.h"

#include <utility>

namespace tvx {
namespace {

struct Pairs {
    std::span<double> keys;
    std::span<double> carried;

    void swap(std::size_t a, std::size_t b) {
        std::swap(keys[a], keys[b]);
        std::swap(carried[a], carried[b]);
    }

    // Lets the key at root sink until neither child within [0, size) is larger.
    void sift_down(std::size_t root, std::size_t size) {
        for (;;) {
            std::size_t largest = root;
            std::size_t left = 2 * root + 1;
            std::size_t right = left + 1;
            if (left < size && keys[left] > keys[largest]) largest = left;
            // Compared with the larger of root and left child, so the largest of the three moves
            // up and the heap order holds.
            if (right < size && keys[right] > keys[largest]) largest = right;
            if (largest == root) return;
            swap(root, largest);
            root = largest;
        }
    }
};

}  // namespace

void sort_pairs(std::span<double> keys, std::span<double> carried) {
    std::size_t size = keys.size();
    // A carried run that is too short leaves both runs untouched.
    if (size < 2 || carried.size() < size) return;
    Pairs pairs{keys, carried};
    // Places from size / 2 on have no children; for size 5 the roots sunk are 1 and 0.
    for (std::size_t root = size / 2; root-- > 0;)
        pairs.sift_down(root, size);
    for (std::size_t end = size - 1; end > 0; --end) {
        pairs.swap(0, end);
        pairs.sift_down(0, end);
    }
}

}  // namespace tvx
