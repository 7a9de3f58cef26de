#include "fuzz_session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "pc/machine.h"
#include "pc/session_exit.h"
#include "script/key_script.h"
#include "script/scripted_front_end.h"
#include "session/program.h"

namespace tvx::fuzz {
namespace {

// One directory for the whole run of the fuzzer, emptied before every input.
const std::filesystem::path& scratch_directory() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tolvanex-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch_directory(), ignored);
        });
        return path;
    }();
    return dir;
}

void empty_directory(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
}

// A script that ends on {Interrupt} leaves the request pending; answer it
// here, so that it cannot reach the next input's session.
void drop_pending_interrupt() {
    Machine drain;
    drain.set_interrupt_dialogue([] {});
    drain.key_available();
}

}  // namespace

void play_on_machine(const std::string& keys, const FileContents& files,
                     const std::function<void(Machine&)>& play) {
    const std::filesystem::path& dir = scratch_directory();
    empty_directory(dir);
    for (const auto& [name, bytes] : files)
        std::ofstream(dir / name, std::ios::binary) << bytes;
    std::vector<KeyInput> events;
    std::string error;
    if (!parse_key_script(keys, events, error)) return;
    ScriptedFrontEnd front_end(keys);
    Machine machine;
    machine.set_directory(dir);
    machine.set_clock(make_stepping_clock());
    machine.attach(&front_end);
    try {
        play(machine);
    } catch (const ScriptExhausted&) {
    } catch (const SessionExit&) {
    }
    drop_pending_interrupt();
}

void play_session(const std::string& keys, const FileContents& files) {
    play_on_machine(keys, files, [](Machine& machine) { run_program(machine); });
}

}  // namespace tvx::fuzz
