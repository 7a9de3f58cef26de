// The keyboard-interrupt dialogue. It asks on the standard output, at the
// hardware cursor, over whatever the screen shows (a window's frame, the
// answer being typed, a plot's graphics page), so everything it may write
// over is taken first and put back when the interrupted step goes on: the
// step, and any picture saved or printed later, never sees its text.
#include "pc/display_state.h"
#include "pc/session_exit.h"
#include "pc/standard_output.h"
#include "session/session_flow.h"

namespace tvx {

void on_interrupt(Session& session) {
    Machine& machine = session.machine;
    DisplayState interrupted = capture_display(machine);
    session.console.windows.hide_cursor();  // a key wait, like any other
    stdout_printf(machine, "\n...ESC = Quit; Other Key = Continue...\n");
    PcKey key = machine.wait_key();
    if (scan_code(key) == scan::kEsc) throw SessionExit{1};
    restore_display(machine, interrupted);
}

}  // namespace tvx
