// The pipe's ends and the handler curses had are global because a signal
// handler can reach nothing else; they are set while the terminal starts
// and stops, and only read by the handlers.
#include "terminal/input_wait.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace tvx {
namespace {

int g_wake_read = -1;
int g_wake_write = -1;
struct sigaction g_curses_resize {};
bool g_resize_chained = false;

void empty_wake_pipe() {
    char bytes[64];
    while (g_wake_read >= 0 && ::read(g_wake_read, bytes, sizeof bytes) > 0) {
    }
}

void on_resize(int signal_number, siginfo_t* info, void* context) {
    int saved_errno = errno;
    if ((g_curses_resize.sa_flags & SA_SIGINFO) != 0) {
        if (g_curses_resize.sa_sigaction != nullptr)
            g_curses_resize.sa_sigaction(signal_number, info, context);
    } else if (g_curses_resize.sa_handler != SIG_DFL && g_curses_resize.sa_handler != SIG_IGN) {
        g_curses_resize.sa_handler(signal_number);
    }
    wake_input_wait();
    errno = saved_errno;
}

}  // namespace

bool open_wake_pipe() {
    if (g_wake_read >= 0) return true;
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    g_wake_read = ends[0];
    g_wake_write = ends[1];
    return true;
}

void wake_input_wait() {
    if (g_wake_write < 0) return;
    int saved_errno = errno;
    char byte = 1;
    // a full pipe already holds a wake-up
    [[maybe_unused]] ssize_t written = ::write(g_wake_write, &byte, 1);
    errno = saved_errno;
}

InputEvent wait_for_terminal(int fd, int timeout_ms) {
    pollfd watched[2] = {{fd, POLLIN, 0}, {g_wake_read, POLLIN, 0}};
    int count = g_wake_read >= 0 ? 2 : 1;
    int ready = ::poll(watched, static_cast<nfds_t>(count), timeout_ms);
    if (ready < 0) return errno == EINTR ? InputEvent::kWakeUp : InputEvent::kLost;
    if (count == 2 && watched[1].revents != 0) empty_wake_pipe();
    short terminal = watched[0].revents;
    if ((terminal & (POLLHUP | POLLERR | POLLNVAL)) != 0) return InputEvent::kLost;
    if ((terminal & POLLIN) != 0) {
        // Readable with nothing to read is the end of the input.
        int waiting = 0;
        if (::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0) return InputEvent::kLost;
        return InputEvent::kInput;
    }
    return InputEvent::kWakeUp;
}

void chain_resize_signal() {
    if (g_resize_chained) return;
    struct sigaction ours {};
    ours.sa_sigaction = on_resize;
    ours.sa_flags = SA_SIGINFO;
    sigemptyset(&ours.sa_mask);
    g_resize_chained = sigaction(SIGWINCH, &ours, &g_curses_resize) == 0;
}

void unchain_resize_signal() {
    if (!g_resize_chained) return;
    sigaction(SIGWINCH, &g_curses_resize, nullptr);
    g_resize_chained = false;
}

}  // namespace tvx
