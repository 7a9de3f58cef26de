// One session for the screen tests, brought up by the program's own
// start-up (banner window, shadow, plot buffers, default names) on a
// scripted keyboard in a temporary directory; then, as the earlier steps of
// a run would leave it, the parameter window, the output and regret calcs
// files and a process history filled directly. It keeps what the screen
// held at every key wait (text and graphics page), the printer's bytes and
// the clock readings, so that a test can look back at any step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pc/screen_text.h"
#include "state/session.h"
#include "support/page_readers.h"
#include "support/session_runner.h"

namespace tvx::testing {

inline constexpr const char* kOutputName = "tolvanex.out";
inline constexpr const char* kCalcsWritten = "tolvanex.xxx";
inline constexpr const char* kCalcsReplayed = "tolvanex.reg";

// The screen at one key wait.
struct Shot {
    int mode = 0;
    Page page{};
    std::string text;  // the text screen
    long clock = 0;    // clock readings so far
};

class SessionRig {
  public:
    // keys: the key script; values_per_obs: what the described history holds.
    explicit SessionRig(const std::string& keys, int values_per_obs = 1);

    Machine& machine() { return scripted.machine; }

    // Single values (var2 empty) or pairs.
    void history(const std::vector<float>& var1, const std::vector<float>& var2 = {});
    // A regret function as the dialogue leaves it, and how far the work got.
    void specified(const RegretSpec& function,
                   RegretProgress progress = RegretProgress::kSpecified);
    // The .reg file of an earlier run, opened as set-up opens it.
    void saved_calcs(const std::string& bytes);
    // saved_calcs, made the input source as an automatic run makes it.
    void replay(const std::string& bytes);

    // The bytes of a file written so far (the session's files are closed first).
    std::string output_written();
    std::string calcs_written();
    void close_files();

    bool some_screen_shows(const std::string& text) const;
    bool all_keys_used() const { return scripted.front_end.remaining() == 0; }
    const std::vector<int>& tones() const { return scripted.front_end.tones(); }

    TempDir dir;
    ScriptedMachine scripted;
    Session session;
    std::vector<std::string> screens;  // the text screen at every key wait
    std::vector<Shot> shots;           // the whole screen at every key wait
    int plot_key_waits = 0;            // key waits on a plot screen
    std::string printed;               // the printer's bytes
    long readings = 0;                 // clock readings, a hundredth apart from noon
    std::function<void(long)> on_clock;
};

// The characters of cells [col, col + width) of a text row, as plain ASCII.
std::string cells_text(const Machine& machine, int row, int col, int width);

}  // namespace tvx::testing
