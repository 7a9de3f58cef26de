// The state here is global because a signal handler can reach nothing
// else; it is written only while the program starts and stops, with the
// signals it serves blocked, and read only by the handlers.
#include "terminal/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "pc/blocked_signals.h"
#include "pc/write_whole.h"

namespace tvx {
namespace {

constexpr std::array<int, 8> kRestoringSignals = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                                  SIGBUS,  SIGFPE, SIGILL,  SIGABRT};

struct RestoreState {
    int input_fd = -1;
    int output_fd = -1;
    termios modes{};
    bool have_modes = false;
    char reset[512] = {};
    std::size_t reset_length = 0;
    std::array<struct sigaction, kRestoringSignals.size()> previous{};
    std::array<bool, kRestoringSignals.size()> installed{};
};
RestoreState g_restore;

void restore_and_resignal(int signal_number) {
    int saved_errno = errno;
    // a terminal that has gone away takes nothing more
    (void)write_whole(g_restore.output_fd, g_restore.reset, g_restore.reset_length);
    if (g_restore.have_modes) tcsetattr(g_restore.input_fd, TCSANOW, &g_restore.modes);
    for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
        if (kRestoringSignals[i] != signal_number) continue;
        if (g_restore.installed[i]) sigaction(signal_number, &g_restore.previous[i], nullptr);
    }
    errno = saved_errno;
    // Blocked until this handler returns; a fault instead strikes again
    // when the failed instruction is retried. Either way the previous
    // disposition (the default's end of the process, a sanitizer's report)
    // follows.
    raise(signal_number);
}

// The handlers' signals, blocked while their state is written.
sigset_t restoring_signal_set() {
    return signal_set(kRestoringSignals);
}

}  // namespace

void arm_terminal_restore(int input_fd, int output_fd) {
    with_signals_blocked(restoring_signal_set(), [input_fd, output_fd] {
        g_restore.input_fd = input_fd;
        g_restore.output_fd = output_fd;
        g_restore.have_modes = tcgetattr(input_fd, &g_restore.modes) == 0;
        g_restore.reset_length = 0;
        struct sigaction action {};
        action.sa_handler = restore_and_resignal;
        action.sa_mask = restoring_signal_set();
        for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
            struct sigaction& previous = g_restore.previous[i];
            g_restore.installed[i] = false;
            if (sigaction(kRestoringSignals[i], nullptr, &previous) != 0) continue;
            if (previous.sa_handler == SIG_IGN) continue;  // e.g. started under nohup
            g_restore.installed[i] = sigaction(kRestoringSignals[i], &action, nullptr) == 0;
        }
    });
}

void set_terminal_reset_sequence(std::string_view bytes) {
    with_signals_blocked(restoring_signal_set(), [bytes] {
        g_restore.reset_length = std::min(bytes.size(), sizeof g_restore.reset);
        std::memcpy(g_restore.reset, bytes.data(), g_restore.reset_length);
    });
}

void disarm_terminal_restore() {
    with_signals_blocked(restoring_signal_set(), [] {
        for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
            if (g_restore.installed[i])
                sigaction(kRestoringSignals[i], &g_restore.previous[i], nullptr);
            g_restore.installed[i] = false;
        }
        g_restore.reset_length = 0;
        g_restore.have_modes = false;
    });
}

}  // namespace tvx
