/*
 * Copies the raw bytes of the graphics page to and from a caller's buffer; the ScreenBuffer
 * overloads hand their start() to the pointer versions, which do the checking and copying.
 */
#include "screen/screen_copy.h"

#include <algorithm>

#include "model/screen_buffers.h"
#include "pc/machine.h"

namespace tvx {

// a save area's aligned start leaves room for a whole page
static_assert(kScreenBufferBytes - 15 >= kGraphicsPageBytes);

int save_screen_page(const Machine& machine, int page, std::uint8_t* buffer) {
    if (page != 0 || buffer == nullptr) return -1;
    std::copy(machine.graphics_page().begin(), machine.graphics_page().end(), buffer);
    return 0;
}

int restore_screen_page(Machine& machine, int page, const std::uint8_t* buffer) {
    if (page != 0 || buffer == nullptr) return -1;
    // The length comes from the page, not from buffer, so a shorter buffer would be read past its
    // end.
    std::copy(buffer, buffer + kGraphicsPageBytes, machine.graphics_page().begin());
    return 0;
}

int save_screen_page(const Machine& machine, int page, ScreenBuffer& buffer) {
    return save_screen_page(machine, page, buffer.start());
}

int restore_screen_page(Machine& machine, int page, const ScreenBuffer& buffer) {
    return restore_screen_page(machine, page, buffer.start());
}

}  // namespace tvx
