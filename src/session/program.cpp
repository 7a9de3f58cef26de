#include "session/program.h"

#include "console/machine.h"
#include "console/session_exit.h"
#include "model/session.h"
#include "screen/printer_file.h"
#include "session/session_flow.h"

namespace tvx {

ProgramResult run_program(Machine& machine) {
    Session session(machine);
    machine.set_interrupt_dialogue([&session] { on_interrupt(session); });
    struct DialogueGuard {
        Machine& machine;
        ~DialogueGuard() { machine.set_interrupt_dialogue(nullptr); }
    } guard{machine};
    // There is no parallel port here: the printer is a file of the current directory.
    if (!machine.has_printer_sink())
        machine.set_printer_sink(printer_file_sink(machine.path_of(kPrinterFileName)));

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
