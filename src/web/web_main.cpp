// The page's program: the session's directory from the browser's storage,
// then one session after another on a fresh machine; between them the
// closing reminders and a key for the next. The page's script calls the
// exports below from its frame callback and its key handler.
#include <emscripten.h>

#include <exception>
#include <string>

#include "pc/machine.h"
#include "pc/standard_output.h"
#include "session/program.h"
#include "web/browser_keys.h"
#include "web/frame_painter.h"
#include "web/page_bridge.h"
#include "web/web_front_end.h"

namespace {

// Where the session's files live: the folder the page keeps in IndexedDB.
constexpr const char* kSessionDirectory = "/tolvanex";

// The painter outlives every session; the frame callback reaches it here.
tvx::FramePainter g_painter;
bool g_blink_frozen = false;

// The end of a session: what the terminal would print once restored, on a
// clean text screen, and a key for the next session.
void show_farewell(const tvx::ProgramResult& result, const std::string& failure) {
    tvx::Machine machine;
    tvx::WebFrontEnd front_end(g_painter);
    machine.attach(&front_end);
    machine.set_interrupt_dialogue([] {});  // Ctrl-C here has nothing to interrupt
    machine.set_mode(3);
    std::string text = result.farewell;
    if (!failure.empty()) text += "tolvanex: " + failure + "\n";
    text += tvx::string_printf("\nThe session has ended (status %d). Press a key for a new session.\n",
                               result.status);
    tvx::stdout_write(machine, text);
    (void)machine.wait_key();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const tvx::FrameDamage* tvx_paint_frame(double now) {
    return &g_painter.paint(now, g_blink_frozen);
}

EMSCRIPTEN_KEEPALIVE void tvx_freeze_blink(int frozen) {
    g_blink_frozen = frozen != 0;
}

// Where the page puts a key's name (KeyboardEvent.key, NUL-ended) for
// tvx_browser_key: the page calls in while the program is suspended, when
// the runtime's own string passing would wait for the program.
char g_key_name[64];

EMSCRIPTEN_KEEPALIVE char* tvx_key_name_buffer() {
    return g_key_name;
}

// A PcKey, kInterruptKey, or 0 for a key the page leaves to the browser.
EMSCRIPTEN_KEEPALIVE int tvx_browser_key(int ctrl, int alt, int shift) {
    g_key_name[sizeof g_key_name - 1] = '\0';
    tvx::BrowserKey meaning =
        tvx::translate_browser_key(g_key_name, ctrl != 0, alt != 0, shift != 0);
    if (meaning.interrupt) return tvx::page::kInterruptKey;
    return meaning.key;
}

}  // extern "C"

int main() {
    tvx::page::mount_storage(kSessionDirectory);
    tvx::page::frame_ready();
    for (;;) {
        tvx::Machine machine;
        machine.set_directory(kSessionDirectory);
        machine.set_record_observer([] { tvx::page::schedule_sync(); });
        tvx::WebFrontEnd front_end(g_painter);
        machine.attach(&front_end);
        tvx::ProgramResult result;
        std::string failure;
        try {
            result = tvx::run_program(machine);
        } catch (const std::exception& error) {
            failure = error.what();
            result.status = 1;
        }
        tvx::page::sync_now();
        show_farewell(result, failure);
    }
}
