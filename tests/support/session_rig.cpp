/*
 * Builds a session at the point where the parameter window is open, then lets a test set up its
 * data and inspect what happened. The constructor hooks the machine's clock, printer, interrupt
 * and key waits, and those hooks append to the rig's own records while the session runs. Setters
 * write straight into the session's state, and readers close the output files before loading them
 * from the temporary directory.
 */
#include "support/session_rig.h"

#include "console/windows/window_layer.h"
#include "session/session_flow.h"

namespace tvx::testing {

SessionRig::SessionRig(const std::string& keys, int values_per_obs)
    : scripted(dir.path(), keys), session(scripted.machine) {
    // The hooks below capture this, so the rig must stay at one address while its machine is in
    // use.
    Machine& machine = scripted.machine;
    machine.set_clock([this] {
        // The count is raised after use, so the first reading is exactly noon; with 250 earlier
        // readings t is 4320250, giving 12:00:02.50.
        long t = 12L * 360000L + readings++;
        if (on_clock) on_clock(readings);
        return TimeOfDay{static_cast<int>(t / 360000 % 24), static_cast<int>(t / 6000 % 60),
                         static_cast<int>(t / 100 % 60), static_cast<int>(t % 100)};
    });
    machine.set_printer_sink([this](std::uint8_t byte) { printed += static_cast<char>(byte); });
    machine.set_interrupt_dialogue([this] { on_interrupt(session); });
    scripted.front_end.on_key_wait([this](const Machine& m) {
        // Must come before the shot, which copies its text from screens.back().
        screens.push_back(screen_text(m));
        shots.push_back({m.video_mode(), m.graphics_page(), screens.back(), readings});
        if (m.video_mode() == 4) ++plot_key_waits;
    });

    // Runs after the hooks are set, so key waits and clock readings during start-up are recorded
    // too.
    start_up(session);
    open_parameter_window(session);
    Console& console = session.console;
    console.files.output_stream = FileStream(machine.open_file(kOutputName, "w"));
    console.files.regret_out = FileStream(machine.open_file(kCalcsWritten, "w"));
    session.history.values_per_obs = values_per_obs;
    reset_analysis_state(session);
}

void SessionRig::history(const std::vector<float>& var1, const std::vector<float>& var2) {
    ProcessHistory& history = session.history;
    history.values_per_obs = var2.empty() ? 1 : 2;
    history.obs_count = static_cast<int>(var1.size());
    // A non-empty var2 needs at least as many values as var1, whose size sets the count.
    for (std::size_t i = 0; i < var1.size(); ++i) {
        history.var1[i] = var1[i];
        history.var2[i] = var2.empty() ? 0.0f : var2[i];
    }
}

void SessionRig::specified(const RegretSpec& function, RegretProgress progress) {
    session.regret.function = function;
    session.regret.progress = progress;
}

void SessionRig::saved_calcs(const std::string& bytes) {
    // The file has to exist on disk before it is opened for reading.
    dir.write(kCalcsReplayed, bytes);
    session.console.files.regret_in = FileStream(scripted.machine.open_file(kCalcsReplayed, "r"));
}

void SessionRig::replay(const std::string& bytes) {
    saved_calcs(bytes);
    session.console.input.file = session.console.files.regret_in.get();
}

void SessionRig::close_files() {
    // Closing pushes buffered bytes out to disk, where dir.read looks for them.
    session.console.files.regret_out.close();
    session.console.files.output_stream.close();
}

std::string SessionRig::output_written() {
    close_files();
    return dir.read(kOutputName);
}

std::string SessionRig::calcs_written() {
    close_files();
    return dir.read(kCalcsWritten);
}

bool SessionRig::some_screen_shows(const std::string& text) const {
    for (const std::string& screen : screens)
        if (screen.find(text) != std::string::npos) return true;
    return false;
}

std::string cells_text(const Machine& machine, int row, int col, int width) {
    std::string text;
    for (int c = col; c < col + width; ++c)
        text += static_cast<char>(machine.cell(row, c).ch);
    return text;
}

}  // namespace tvx::testing
