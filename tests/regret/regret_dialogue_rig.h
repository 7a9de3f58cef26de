// A session ready for the regret dialogue: a scripted keyboard, a temporary
// current directory, the parameter window in work_window as the session
// leaves it, and the regret calcs and output files open there.
#pragma once

#include <string>
#include <vector>

#include "console/screen_dump.h"
#include "console/window_layer.h"
#include "model/session.h"
#include "support/session_runner.h"

namespace tvx::testing {

inline constexpr const char* kCalcsWritten = "tolvanex.xxx";
inline constexpr const char* kCalcsReplayed = "tolvanex.reg";
inline constexpr const char* kOutputName = "tolvanex.out";

struct DialogueRig {
    explicit DialogueRig(const std::string& keys, int values_per_obs = 1)
        : scripted(dir.path(), keys), session(scripted.machine) {
        Console& console = session.console;
        WindowLayer& windows = console.windows;
        windows.wrap_mode = true;
        windows.windows_init();
        windows.set_shadow(1, 8, 0, 0);
        console.work_window =
            windows.win_open(0, 0, 23, 78, 0, 2, 1, 0, 2, " TolVanex Parameters ", 0, 2, "", 0, 2);
        console.files.regret_out = FileStream(scripted.machine.open_file(kCalcsWritten, "w"));
        console.files.output_stream = FileStream(scripted.machine.open_file(kOutputName, "w"));
        session.history.values_per_obs = values_per_obs;
        // the screen at every key wait, for the texts that are cleared later
        scripted.front_end.on_key_wait(
            [this](const Machine& machine) { screens.push_back(screen_text(machine)); });
    }

    // Makes the regret calcs file to replay, holding bytes, the input source.
    void replay(const std::string& bytes) {
        dir.write(kCalcsReplayed, bytes);
        Console& console = session.console;
        console.files.regret_in = FileStream(scripted.machine.open_file(kCalcsReplayed, "r"));
        console.input.file = console.files.regret_in.get();
    }

    // Closes the files so that their bytes can be read.
    void close_files() {
        session.console.files.regret_out.close();
        session.console.files.output_stream.close();
    }
    std::string calcs_written() {
        close_files();
        return dir.read(kCalcsWritten);
    }
    std::string output_written() {
        close_files();
        return dir.read(kOutputName);
    }

    bool some_screen_shows(const std::string& text) const {
        for (const std::string& screen : screens)
            if (screen.find(text) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    ScriptedMachine scripted;
    Session session;
    std::vector<std::string> screens;
};

// The characters of cells [col, col + width) of a row, as plain ASCII.
inline std::string cells_text(const Machine& machine, int row, int col, int width) {
    std::string text;
    for (int c = col; c < col + width; ++c)
        text += static_cast<char>(machine.cell(row, c).ch);
    return text;
}

}  // namespace tvx::testing
