// A session ready for the regret analyses: a scripted keyboard, a temporary
// current directory holding the output and regret calcs files, the
// parameter window in work_window as data description leaves it, and a
// process history filled directly.
#pragma once

#include <string>
#include <vector>

#include "console/screen_dump.h"
#include "console/window_layer.h"
#include "model/session.h"
#include "support/session_runner.h"

namespace tvx::testing {

struct FitRig {
    explicit FitRig(const std::string& keys)
        : scripted(dir.path(), keys), session(scripted.machine) {
        Console& console = session.console;
        WindowLayer& windows = console.windows;
        windows.wrap_mode = true;
        windows.windows_init();
        windows.set_shadow(1, 8, 0, 0);
        console.work_window =
            windows.win_open(0, 0, 23, 78, 0, 2, 1, 0, 2, " TolVanex Parameters ", 0, 2, "", 0, 2);
        console.files.regret_out = FileStream(scripted.machine.open_file("tolvanex.xxx", "w"));
        console.files.output_stream = FileStream(scripted.machine.open_file("tolvanex.out", "w"));
        // the screen at every key wait, for the texts that are cleared later
        scripted.front_end.on_key_wait([this](const Machine& machine) {
            screens.push_back(screen_text(machine));
            if (machine.video_mode() == 4) ++plot_key_waits;
        });
    }

    // Single values (var2 empty) or pairs.
    void history(const std::vector<float>& var1, const std::vector<float>& var2 = {}) {
        ProcessHistory& history = session.history;
        history.values_per_obs = var2.empty() ? 1 : 2;
        history.obs_count = static_cast<int>(var1.size());
        for (std::size_t i = 0; i < var1.size(); ++i) {
            history.var1[i] = var1[i];
            history.var2[i] = var2.empty() ? 0.0f : var2[i];
        }
    }

    // A regret function as the dialogue leaves it.
    void specified(const RegretSpec& function,
                   RegretProgress progress = RegretProgress::specified) {
        session.regret.function = function;
        session.regret.progress = progress;
    }

    // The .reg file of an earlier run, opened as start-up opens it.
    void saved_calcs(const std::string& bytes) {
        dir.write("tolvanex.reg", bytes);
        session.console.files.regret_in =
            FileStream(scripted.machine.open_file("tolvanex.reg", "r"));
    }

    std::string calcs_written() {
        session.console.files.regret_out.close();
        return dir.read("tolvanex.xxx");
    }
    std::string output_written() {
        session.console.files.output_stream.close();
        return dir.read("tolvanex.out");
    }

    bool some_screen_shows(const std::string& text) const {
        for (const std::string& screen : screens)
            if (screen.find(text) != std::string::npos) return true;
        return false;
    }
    bool all_keys_used() const { return scripted.front_end.remaining() == 0; }

    TempDir dir;
    ScriptedMachine scripted;
    Session session;
    std::vector<std::string> screens;
    int plot_key_waits = 0;  // key waits on a plot screen
};

}  // namespace tvx::testing
