// Key scripts: plain text typed as it stands, plus named keys in braces,
// such as {Enter}, {Esc}, {F1}, {Left}, {PgDn}, {Ctrl-U}, and {Interrupt}
// for the keyboard interrupt (Ctrl-C as the terminal sends it). Line ends in
// a script are only layout; {LBrace} types "{".
#pragma once

#include <string>
#include <vector>

#include "pc/pc_keys.h"

namespace tvx {

struct ScriptEvent {
    enum Kind { kKey, kInterrupt } kind = kKey;
    PcKey key = 0;
};

// The events of a script; false with a message for an unknown key name.
bool parse_key_script(const std::string& script, std::vector<ScriptEvent>& events,
                      std::string& error);

}  // namespace tvx
