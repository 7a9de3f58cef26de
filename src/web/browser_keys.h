// Keys of the browser as PC keys: what a KeyboardEvent's key names, with
// its modifiers, means to the PC, through the same tables as the other
// front ends (the US scan codes of pc_keys).
#pragma once

#include <string_view>

#include "pc/pc_keys.h"

namespace tvx {

struct BrowserKey {
    PcKey key = 0;           // 0: no key of the PC (the browser may have it)
    bool interrupt = false;  // Ctrl-C: the keyboard interrupt
};

// key is KeyboardEvent.key ("a", "Enter", "ArrowLeft", "F1"...).
BrowserKey translate_browser_key(std::string_view key, bool ctrl, bool alt, bool shift);

}  // namespace tvx
