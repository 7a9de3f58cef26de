#include "fuzz_session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/process_history.h"
#include "pc/machine.h"
#include "pc/session_exit.h"
#include "script/key_script.h"
#include "script/scripted_front_end.h"
#include "session/program.h"
#include "stats/moving_statistics.h"

namespace tvx::fuzz {
namespace {

// Where the scratch directory goes: memory (/dev/shm) where the machine has
// it, since every input creates and removes a handful of files, and a disk's
// file system makes that the larger part of an input's time; else the
// temporary directory.
std::filesystem::path scratch_parent() {
    std::error_code error;
    std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

// One directory for the whole run of the fuzzer, emptied before every input.
const std::filesystem::path& scratch_directory() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path path =
            scratch_parent() / ("tolvanex-fuzz-" + std::to_string(::getpid()));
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

void set_history(ProcessHistory& history, int moving_option, bool pairs) {
    static const float kSingles[] = {9.5f, 10.0f, 10.5f, 11.0f, 9.0f, 12.0f};
    static const float kPairs[][2] = {{9.5f, 1.0f}, {10.0f, 2.0f}, {12.0f, 0.0f}, {8.0f, 3.0f}};
    history.values_per_obs = pairs ? 2 : 1;
    history.moving_option = pairs ? 0 : moving_option;
    history.ewma_weight = 0.2;
    history.ewma_complement = 0.8;
    history.startup_value = 10.0;
    history.has_startup = history.moving_option > 0;
    history.ms_previous = 10.0;
    history.variable_one_name = "demand";
    history.variable_two_name = "stock";
    int n = 0;
    if (pairs) {
        for (const auto& pair : kPairs) {
            history.var1[n] = pair[0];
            history.var2[n++] = pair[1];
        }
    } else {
        for (float raw : kSingles) {
            float stored = raw;
            if (history.moving_option > 0) next_moving_statistic(history, raw, stored);
            history.var1[n] = stored;
            history.var2[n++] = history.moving_option > 0 ? raw : 0.0f;
        }
    }
    history.obs_count = n;
}

}  // namespace tvx::fuzz
