#include "web/web_front_end.h"

#include <emscripten.h>

#include "pc/machine.h"
#include "pc/screen_text.h"
#include "web/page_bridge.h"
#include "web/page_text.h"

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
    std::string plot_text = machine.graphics_mode() ? graphics_page_text(machine) : "";
    if (text != text_ || plot_text != plot_text_) {
        text_ = std::move(text);
        plot_text_ = std::move(plot_text);
        page::show_text(text_.c_str(), plot_text_.c_str());
    }
}

bool WebFrontEnd::wait_for_input(Machine& machine) {
    show(machine);
    // the page stores every record accepted so far before the next key
    page::at_key_wait();
    // a Ctrl-C that the interrupt dialogue ignores does not end the wait
    while (!take_keys(machine) && !machine.interrupt_waiting())
        if (!page::wait_for_key()) return false;
    return true;
}

bool WebFrontEnd::poll_input(Machine& machine) {
    if (page::keyboard_gone()) return false;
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
    return !page::keyboard_gone();
}

}  // namespace tvx
