#include "session/program.h"

#include "console/machine.h"
#include "console/session_exit.h"
#include "model/session.h"
#include "session/session_flow.h"

namespace tvx {

ProgramResult run_program(Machine& machine) {
    Session session(machine);
    machine.set_interrupt_dialogue([&session] { on_interrupt(session); });
    struct DialogueGuard {
        Machine& machine;
        ~DialogueGuard() { machine.set_interrupt_dialogue(nullptr); }
    } guard{machine};

    int status = 0;
    try {
        start_up(session);
        session_setup(session);
        data_description(session);
        historical_data_entry(session);
        summary_statistics(session);
        reset_analysis_state(session);
        process_capability_menu(session);
    } catch (const SessionExit& exit) {
        status = exit.status;
    }
    session.console.files.close_all();
    return ProgramResult{status, session.farewell};
}

}  // namespace tvx
