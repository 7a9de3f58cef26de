/*
 * Runs the program on a scripted machine and reports a script that runs out of keys as a result,
 * not an exception.
 */
#include "support/session_runner.h"

#include "pc/screen_text.h"
#include "session/program.h"

namespace tvx::testing {

ScriptedMachine::ScriptedMachine(const std::filesystem::path& dir, const std::string& script)
    : front_end(script) {
    machine.set_directory(dir);
    machine.set_clock(make_stepping_clock());
    machine.attach(&front_end);
}

SessionRun run_session(const std::filesystem::path& dir, const std::string& script) {
    ScriptedMachine scripted(dir, script);
    SessionRun run;
    try {
        ProgramResult result = run_program(scripted.machine);
        run.status = result.status;
        run.farewell = result.farewell;
    } catch (const ScriptExhausted& exhausted) {
        // The status stays -1 here, because run_program never returned one.
        run.script_ran_out = true;
        run.failure = exhausted.what();
    }
    // Taken after the try block, so both endings record the screen.
    run.screen = screen_text(scripted.machine);
    return run;
}

}  // namespace tvx::testing
