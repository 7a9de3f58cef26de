#include "web/web_front_end.h"

#include <emscripten.h>

#include "pc/machine.h"
#include "pc/screen_text.h"
#include "web/page_bridge.h"

namespace tvx {
namespace {

// A computation that polls the keyboard in a tight loop takes the page's
// keys no more often than this, and gives the page a turn (to paint, to
// deliver key events) no more often than the second.
constexpr double kPollIntervalMs = 10;
constexpr double kYieldIntervalMs = 50;

}  // namespace

bool WebFrontEnd::take_keys(Machine& machine) {
    bool any = false;
    for (int key = page::take_key(); key != page::kNoKey; key = page::take_key()) {
        if (key == page::kInterruptKey)
            Machine::request_interrupt();
        else
            machine.push_key(static_cast<PcKey>(key));
        any = true;
    }
    return any;
}

void WebFrontEnd::show(const Machine& machine) {
    present(machine);
    std::string text = screen_text(machine);
    if (text != text_) {
        text_ = std::move(text);
        page::show_text(text_.c_str());
    }
}

bool WebFrontEnd::wait_for_input(Machine& machine) {
    show(machine);
    // every record accepted so far is in the browser's storage before the
    // next key is taken
    page::sync_now();
    page::at_key_wait();
    while (!take_keys(machine) && !Machine::interrupt_requested())
        page::wait_for_key();
    return true;
}

bool WebFrontEnd::poll_input(Machine& machine) {
    double now = emscripten_get_now();
    if (now - last_poll_ < kPollIntervalMs) return true;
    last_poll_ = now;
    if (now - last_yield_ >= kYieldIntervalMs) {
        show(machine);
        page::sleep(0);
        last_yield_ = emscripten_get_now();
    }
    take_keys(machine);
    return true;
}

void WebFrontEnd::present(const Machine& machine) {
    painter_.show(capture_screen(machine));
}

void WebFrontEnd::tone(int hertz, int milliseconds) {
    page::tone(hertz, milliseconds);
}

bool WebFrontEnd::rest(Machine& machine, int milliseconds) {
    show(machine);
    page::sleep(milliseconds);
    take_keys(machine);
    return true;
}

}  // namespace tvx
