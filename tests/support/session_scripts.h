// Key scripts that bring a session to a known place.
#pragma once

#include <string>

namespace tvx::testing {

// From start-up to the Process Capability MENU in keyboard mode with the
// default file names and no observations.
inline const std::string kToMenu = "";

}  // namespace tvx::testing
