// Runs whole sessions headlessly for tests: a key script, a fresh temporary
// directory (temp_dir.h) as the current directory, and what the session left
// behind.
#pragma once

#include <filesystem>
#include <string>

#include "pc/machine.h"
#include "script/scripted_front_end.h"
#include "support/temp_dir.h"

namespace tvx::testing {

struct SessionRun {
    int status = -1;
    bool script_ran_out = false;
    std::string screen;    // the screen when the session ended or the script ran out
    std::string farewell;  // the reminders for the real terminal
    std::string failure;   // what went wrong, with the screen, when the script ran out
};

// A machine with a scripted front end and a stepping clock in dir.
struct ScriptedMachine {
    explicit ScriptedMachine(const std::filesystem::path& dir, const std::string& script = "");
    Machine machine;
    ScriptedFrontEnd front_end;
};

SessionRun run_session(const std::filesystem::path& dir, const std::string& script);

}  // namespace tvx::testing
