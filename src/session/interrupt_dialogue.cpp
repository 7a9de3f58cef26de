#include "console/session_exit.h"
#include "console/standard_output.h"
#include "session/session_flow.h"

namespace tvx {

void on_interrupt(Session& session) {
    stdout_printf(session.machine, "\n...ESC = Quit; Other Key = Continue...\n");
    PcKey key = session.machine.wait_key();
    if (scan_code(key) == scan::kEsc) throw SessionExit{1};
}

}  // namespace tvx
