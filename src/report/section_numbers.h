// How the page numbers its sections: the process history first, then the
// output file's analyses in the order the session ran them.
#pragma once

#include <cstddef>

namespace tvx {

inline constexpr int kHistorySectionNumber = 1;

// The number on the page of the output file's section k (0-based).
inline int section_number(std::size_t k) {
    return static_cast<int>(k) + 2;
}

}  // namespace tvx
