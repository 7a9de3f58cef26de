// One run of the program: every piece of session state, handed to each
// screen. Nothing lives in globals, so a test can run many sessions.
#pragma once

#include <memory>
#include <string>

#include "console/console.h"
#include "model/composite_fit.h"
#include "model/monitoring_data.h"
#include "model/plot_state.h"
#include "model/process_history.h"
#include "model/regret_fit.h"
#include "model/regret_state.h"
#include "model/screen_buffers.h"

namespace tvx {

// Where the process history comes from: typed (and recorded in a history
// file), or replayed from one.
enum class InputMode { kKeyboard, kBatch };

struct Session {
    explicit Session(Machine& machine) : machine(machine), console(machine) {}

    Machine& machine;
    Console console;
    InputMode input_mode = InputMode::kKeyboard;
    ProcessHistory history;
    RegretState regret;
    RegretFit fit;
    CompositeFit composite;
    std::unique_ptr<ScreenBuffers> screen_buffers;
    PlotState plot_state;
    MonitoringData monitoring;

    // The closing reminders as written, for the real terminal to show again
    // once it has been restored.
    std::string farewell;
};

}  // namespace tvx
