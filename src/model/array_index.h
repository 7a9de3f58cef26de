// The int counts and grid points of the session's records as the indexes
// of their fixed arrays.
#pragma once

#include <cstddef>

namespace tvx {

// Index i (an observation, a grid point, a new value; never negative).
constexpr std::size_t index_cast(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace tvx
