// Whole headless sessions for the history tests: what the session left, and
// the screen at every key wait, so that a test can ask whether a text was
// ever shown.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pc/screen_text.h"
#include "session/program.h"
#include "support/session_runner.h"
#include "support/session_scripts.h"

namespace tvx::testing {

struct Transcript {
    SessionRun run;
    std::vector<std::string> screens;  // one per key wait, the last one at the end

    bool showed(const std::string& text) const {
        for (const std::string& screen : screens)
            if (screen.find(text) != std::string::npos) return true;
        return false;
    }
    // The first screen that shows text ("" when none does).
    std::string screen_with(const std::string& text) const {
        for (const std::string& screen : screens)
            if (screen.find(text) != std::string::npos) return screen;
        return "";
    }
};

inline Transcript play(const std::filesystem::path& dir, const std::string& script) {
    ScriptedMachine scripted(dir, script);
    Transcript transcript;
    scripted.front_end.on_key_wait(
        [&transcript](const Machine& m) { transcript.screens.push_back(screen_text(m)); });
    try {
        ProgramResult result = run_program(scripted.machine);
        transcript.run.status = result.status;
        transcript.run.farewell = result.farewell;
    } catch (const ScriptExhausted& exhausted) {
        transcript.run.script_ran_out = true;
        transcript.run.failure = exhausted.what();
    }
    transcript.run.screen = screen_text(scripted.machine);
    transcript.screens.push_back(transcript.run.screen);
    return transcript;
}

// Keys for the summary (however many it waits for) and X at the menu:
// keys left over after the summary are wrong keys at the menu, which waits again.
inline const std::string kThroughSummaryAndExit = "        x";

// Keyboard session up to data entry: K, the history base name, the default
// output name, past the quit prompt, then the description keys as typed.
inline std::string keyboard_start(const std::string& history_base, const std::string& description) {
    return "K" + history_base + "{Enter}{Enter} " + description;
}

// Batch session with the one history file of the directory: picked with Enter,
// the default output name, past the quit prompt, then the typed description keys.
inline std::string batch_start(const std::string& typed_description) {
    return "B{Enter}{Enter} " + typed_description;
}

}  // namespace tvx::testing
