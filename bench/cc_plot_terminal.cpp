// Shows the small CC-type test plot in the real terminal and runs its key
// loop (V for the value cursor, arrows to move it, Esc or Enter to leave),
// so that bench/terminal_output.py can count the bytes of a cursor step.
//   tolvanex-bench-cc-plot      (in a terminal; ends when the plot is left)
#include <cstdio>
#include <memory>
#include <string>

#include "pc/machine.h"
#include "plots/cc_test_plot.h"
#include "state/session.h"
#include "terminal/terminal_front_end.h"

int main() {
    tvx::TerminalFrontEnd terminal;
    std::string error;
    if (!terminal.start(error)) {
        std::fprintf(stderr, "tolvanex-bench-cc-plot: %s\n", error.c_str());
        return 1;
    }
    tvx::Machine machine;
    machine.attach(&terminal);
    tvx::Session session(machine);
    session.screen_buffers = std::make_unique<tvx::ScreenBuffers>();
    tvx::testing::run_test_cc_plot(session);
    terminal.stop();
    return 0;
}
