// The screen as text: 25 lines of characters, and a plane of attributes.
#pragma once

#include <string>

namespace tvx {

class Machine;

// 25 lines, each the 80 characters of a row in UTF-8, trailing blanks kept.
std::string screen_text(const Machine& machine);
// One row of the screen as UTF-8, trailing blanks removed.
std::string screen_row(const Machine& machine, int row);
// Two blocks of 25 lines of 80 hex digits, a blank line between: the
// foreground of every cell (blink bit included in the background's
// digit: 8 and up blink), then its background.
std::string screen_attributes(const Machine& machine);

}  // namespace tvx
