// Plays a key script headlessly and prints the screen at every key wait, so
// that a session can be seen without a terminal.
//   tolvanex-play SCRIPT_FILE [DIRECTORY]      (- reads the script from standard input)
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "pc/machine.h"
#include "pc/screen_text.h"
#include "script/scripted_front_end.h"
#include "session/program.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SCRIPT_FILE [DIRECTORY]\n", argv[0]);
        return 2;
    }
    std::ostringstream script;
    if (std::string(argv[1]) == "-") {
        script << std::cin.rdbuf();
    } else {
        std::ifstream in(argv[1]);
        if (!in) {
            std::perror(argv[1]);
            return 2;
        }
        script << in.rdbuf();
    }
    std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit a write fails, and is reported
    tvx::Machine machine;
    if (argc > 2) machine.set_directory(argv[2]);
    machine.set_clock(tvx::make_stepping_clock());
    try {
        tvx::ScriptedFrontEnd front_end(script.str());
        int wait = 0;
        front_end.on_key_wait([&wait](const tvx::Machine& m) {
            std::printf("--- key wait %d ---\n%s", ++wait, tvx::screen_text(m).c_str());
        });
        machine.attach(&front_end);
        tvx::ProgramResult result = tvx::run_program(machine);
        std::printf("--- exit status %d ---\n%s", result.status, tvx::screen_text(machine).c_str());
        return result.status;
    } catch (const tvx::ScriptExhausted&) {
        std::printf("--- the key script ran out ---\n");
        return 3;
    } catch (const std::invalid_argument& bad_script) {
        std::fprintf(stderr, "%s\n", bad_script.what());
        return 2;
    }
}
