#include "session/program.h"

#include "console/machine.h"
#include "console/session_exit.h"
#include "session/session.h"

namespace tvx {

ProgramResult run_program(Machine& machine) {
    Session session(machine);
    try {
        machine.wait_key();
    } catch (const SessionExit& exit) {
        return ProgramResult{exit.status, session.farewell};
    }
    return ProgramResult{0, session.farewell};
}

}  // namespace tvx
