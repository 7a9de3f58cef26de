#include "support/session_runner.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "pc/screen_text.h"
#include "session/program.h"

namespace tvx::testing {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tolvanex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
}

bool TempDir::exists(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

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
        run.script_ran_out = true;
        run.failure = exhausted.what();
    }
    run.screen = screen_text(scripted.machine);
    return run;
}

}  // namespace tvx::testing
