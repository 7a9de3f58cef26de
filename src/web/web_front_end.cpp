#include "web/web_front_end.h"

#include "pc/machine.h"
#include "script/screen_dump.h"
#include "web/page_bridge.h"

namespace tvx {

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

bool WebFrontEnd::wait_for_input(Machine& machine) {
    present(machine);
    // every record accepted so far is in the browser's storage before the
    // next key is taken
    page::sync_now();
    page::at_key_wait();
    while (!take_keys(machine) && !Machine::interrupt_requested())
        page::wait_for_key();
    return true;
}

bool WebFrontEnd::poll_input(Machine& machine) {
    present(machine);
    take_keys(machine);
    return true;
}

void WebFrontEnd::present(const Machine& machine) {
    painter_.show(capture_screen(machine));
    std::string text = screen_text(machine);
    if (text != text_) {
        text_ = std::move(text);
        page::show_text(text_.c_str());
    }
}

void WebFrontEnd::tone(int hertz, int milliseconds) {
    page::tone(hertz, milliseconds);
}

bool WebFrontEnd::rest(Machine& machine, int milliseconds) {
    present(machine);
    page::sleep(milliseconds);
    take_keys(machine);
    return true;
}

}  // namespace tvx
