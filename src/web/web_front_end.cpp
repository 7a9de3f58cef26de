#include "web/web_front_end.h"

#include <emscripten.h>

#include "pc/machine.h"
#include "pc/screen_text.h"
#include "web/page_bridge.h"

namespace tvx {
namespace {

// A computation that polls the keyboard in a tight loop gives the page a
// turn (to paint, to deliver key events) no more often than this.
constexpr double kYieldIntervalMs = 50;

}  // namespace

bool WebFrontEnd::take_keys(Machine& machine) {
    bool for_machine = false;
    for (int key = page::take_key(); key != page::kNoKey; key = page::take_key()) {
        KeyInput input = key == page::kInterruptKey ? KeyInput::keyboard_interrupt()
                                                    : KeyInput::of(static_cast<PcKey>(key));
        for_machine = machine.take_input(input) || for_machine;
    }
    return for_machine;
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
    // a Ctrl-C that the interrupt dialogue ignores does not end the wait
    while (!take_keys(machine) && !machine.interrupt_waiting())
        page::wait_for_key();
    return true;
}

bool WebFrontEnd::poll_input(Machine& machine) {
    if (emscripten_get_now() - last_yield_ >= kYieldIntervalMs) {
        show(machine);
        page::sleep(0);
        last_yield_ = emscripten_get_now();
    }
    take_keys(machine);
    return true;
}

void WebFrontEnd::present(const Machine& machine) {
    painter_.show(capture_display(machine));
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
