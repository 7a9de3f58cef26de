// Copies of the whole graphics screen to and from a plot save area.
#pragma once

#include <cstdint>

namespace tvx {

class Machine;
class ScreenBuffer;

// Copies the 16,384 bytes of the displayed graphics page into buffer (at
// least that long; a ScreenBuffer's start()). Only page 0 exists on the
// graphics adapter: any other page, or no buffer, returns -1 and copies
// nothing; else 0.
int save_screen_page(const Machine& machine, int page, std::uint8_t* buffer);
// Copies buffer back onto the displayed graphics page; results as above.
int restore_screen_page(Machine& machine, int page, const std::uint8_t* buffer);

int save_screen_page(const Machine& machine, int page, ScreenBuffer& buffer);
int restore_screen_page(Machine& machine, int page, const ScreenBuffer& buffer);

}  // namespace tvx
