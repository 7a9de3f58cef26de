// Key scripts that bring a session to a known place.
#pragma once

#include <string>

namespace tvx::testing {

// From start-up to the Process Capability MENU in keyboard mode with the
// default file names and no observations: K, the two default file names, a
// key past the quit prompt, single values, no moving statistics, the default
// name, a key past the second quit prompt, no listing, Q at the first
// observation, then a key for the summary and one for its count.
inline const std::string kToMenu =
    "K{Enter}{Enter} "
    "{Enter}{Enter}{Enter} "
    "{Enter}q{Enter}"
    "  ";

}  // namespace tvx::testing
