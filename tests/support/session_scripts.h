// Key scripts that bring a session to a known place.
#pragma once

#include <string>

namespace tvx::testing {

// From the set-up's quit prompt to the Process Capability MENU: a key past
// the prompt, single values, no moving statistics, the default name, a key
// past the description's quit prompt, no listing, Q at the first
// observation, then a key for the summary and one for its count.
inline const std::string kFromSetupToMenu =
    " "
    "{Enter}{Enter}{Enter} "
    "{Enter}q{Enter}"
    "  ";

// From start-up to the Process Capability MENU in keyboard mode with the
// default file names and no observations.
inline const std::string kToMenu = "K{Enter}{Enter}" + kFromSetupToMenu;

}  // namespace tvx::testing
