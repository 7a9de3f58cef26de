// Keys of the browser as PC keys: what a KeyboardEvent's key names, with
// its modifiers, means to the PC, through the same tables as the other
// front ends (the named keys and the characters of pc_keys).
#pragma once

#include <string_view>

#include "pc/pc_keys.h"

namespace tvx {

// key is KeyboardEvent.key ("a", "é", "Enter", "ArrowLeft", "F1"...), in
// UTF-8. An empty KeyInput: no key of the PC (the browser may have it).
KeyInput translate_browser_key(std::string_view key, bool ctrl, bool alt, bool shift);

}  // namespace tvx
