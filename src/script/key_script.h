// Key scripts: plain text typed as it stands, plus named keys in braces,
// such as {Enter}, {Esc}, {F1}, {Left}, {PgDn}, {Ctrl-U}, and {Interrupt}
// for the keyboard interrupt (Ctrl-C as the terminal sends it). Line ends in
// a script are only layout; {LBrace} types "{". A character of the PC's set
// beyond ASCII (é, in UTF-8) is typed as the terminal and the page type it.
#pragma once

#include <string>
#include <vector>

#include "pc/pc_keys.h"

namespace tvx {

// The keys of a script, each as a front end hands it to the machine; false
// with a message for an unknown key name.
bool parse_key_script(const std::string& script, std::vector<KeyInput>& events, std::string& error);

}  // namespace tvx
