// The page's program: the session's directory from the browser's storage,
// then one session after another on a fresh machine; between them the
// closing reminders and a key for the next, until the page lets the
// session go (it is left, or another tab takes the storage over). The
// page's script calls the exports below from its frame callback and its
// key handler.
#include <emscripten.h>

#include <exception>
#include <string>

#include "pc/machine.h"
#include "pc/session_exit.h"
#include "session/program.h"
#include "web/browser_keys.h"
#include "web/frame_painter.h"
#include "web/page_bridge.h"
#include "web/panel_words.h"
#include "web/web_front_end.h"

namespace {

// Where the session's files live: the folder the page keeps in IndexedDB.
constexpr const char* kSessionDirectory = "/tolvanex";

// The painter outlives every session; the frame callback reaches it here.
tvx::FramePainter g_painter;
bool g_blink_frozen = false;

// The reminders name the Files panel, not paths and commands.
const tvx::PanelWords g_words;

// The end of a session: the closing reminders stand on the screen as the
// session wrote them to its standard output, the page says how it ended,
// and a key starts the next one. False when no key will come.
bool show_farewell(tvx::Machine& machine, int status, const std::string& failure) {
    machine.set_interrupt_dialogue([] {});  // Ctrl-C here has nothing to interrupt
    tvx::page::session_ended(status, failure.c_str());
    if (tvx::page::keyboard_gone()) return false;
    machine.discard_keys();
    try {
        (void)machine.wait_key();
    } catch (const tvx::SessionExit&) {
        return false;  // the page let the session go meanwhile
    }
    tvx::page::session_ended(-1, "");
    return true;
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
    tvx::KeyInput input = tvx::translate_browser_key(g_key_name, ctrl != 0, alt != 0, shift != 0);
    return input.interrupt ? tvx::page::kInterruptKey : input.key;
}

}  // extern "C"

int main() {
    tvx::page::frame_ready();
    tvx::page::mount_storage(kSessionDirectory);
    for (bool next = true; next;) {
        tvx::Machine machine;
        machine.set_directory(kSessionDirectory);
        machine.set_file_change_observer([] { tvx::page::schedule_sync(); });
        tvx::WebFrontEnd front_end(g_painter);
        machine.attach(&front_end);
        int status = 1;
        std::string failure;
        try {
            status = tvx::run_program(machine, g_words).status;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        tvx::page::sync_now();
        next = show_farewell(machine, status, failure);
    }
}
