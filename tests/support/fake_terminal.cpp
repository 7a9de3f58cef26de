/*
 * Starts a program on a pseudo-terminal and plays the terminal's part from the parent process. All
 * output comes in through read_some, which appends it to output_ and then answers any queries in
 * it. Replies therefore go out only while a caller is inside settle, wait_for or wait_exit. A
 * negative master_ means the terminal side is closed, and a negative status_ means the child's end
 * has not been collected yet.
 */
#include "support/fake_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace tvx::testing {
namespace {

using Clock = std::chrono::steady_clock;

int ms_until(Clock::time_point deadline) {
    // Rounds up so that 0.3 ms left polls for 1 ms instead of spinning on 0. A passed deadline
    // gives 0, since a negative timeout would make poll wait without limit.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

FakeTerminal::FakeTerminal(const std::filesystem::path& program,
                           const std::filesystem::path& directory, FakeTerminalOptions options)
    : options_(std::move(options)) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options_.lines);
    size.ws_col = static_cast<unsigned short>(options_.columns);
    // The size goes in with the fork, so the program sees it from its first query. On failure pid_
    // is -1, which started() reports.
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        if (chdir(directory.c_str()) != 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("TOLVANEX_GRAPHICS");
        // putenv keeps the pointer, so the strings must live until execl; options_ holds them.
        // Coming last, they override the settings above.
        for (const std::string& assignment : options_.environment)
            putenv(const_cast<char*>(assignment.c_str()));
        // An ignored signal stays ignored across execl.
        if (options_.ignore_hangup) signal(SIGHUP, SIG_IGN);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

FakeTerminal::~FakeTerminal() {
    // Once wait_exit has collected the child, its pid may belong to another process and must not
    // be signalled.
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
}

void FakeTerminal::type(std::string_view keys) {
    while (!keys.empty() && master_ >= 0) {
        ssize_t written = write(master_, keys.data(), keys.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        keys.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool FakeTerminal::read_some(int timeout_ms) {
    if (master_ < 0) return false;
    pollfd watched{master_, POLLIN, 0};
    int ready = poll(&watched, 1, timeout_ms);
    // True means only that the output has not ended: an interrupted or timed-out poll returns it
    // with nothing read.
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return true;
    char bytes[65536];
    ssize_t count = read(master_, bytes, sizeof bytes);
    if (count <= 0) return false;  // EIO once the program and its terminal are gone
    output_.append(bytes, static_cast<std::size_t>(count));
    answer_queries();
    return true;
}

void FakeTerminal::resize(int lines, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(lines);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);  // the program gets its SIGWINCH
}

void FakeTerminal::answer_queries() {
    if (!options_.answers) return;
    // answered_ stays put while answers are held back, so earlier queries are answered once the
    // text arrives.
    if (!options_.answer_after.empty() && output_.find(options_.answer_after) == std::string::npos)
        return;
    // Each query in the output once, in the order sent.
    for (;;) {
        std::size_t cell = output_.find("\x1b[16t", answered_);
        std::size_t attributes = output_.find("\x1b[c", answered_);
        // npos is the largest value, so the minimum is the earlier query, or npos when there is
        // neither.
        std::size_t next = std::min(cell, attributes);
        if (next == std::string::npos) return;
        if (next == cell) {
            if (options_.answers_cell_size)
                type("\x1b[6;" + std::to_string(options_.cell_height) + ";" +
                     std::to_string(options_.cell_width) + "t");
            // Moves past the query even when it gets no reply, or the loop would find it forever.
            // A query cut off between two reads is not matched yet and is found whole next time.
            answered_ = cell + 5;
        } else {
            type(options_.attributes);
            answered_ = attributes + 3;
        }
    }
}

bool FakeTerminal::settle(int quiet_ms, int timeout_ms) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        std::size_t before = output_.size();
        // Any new output starts a fresh quiet period. The deadline is checked only between
        // periods, so the call can overrun it by about quiet_ms.
        auto quiet_until = Clock::now() + std::chrono::milliseconds(quiet_ms);
        while (output_.size() == before && Clock::now() < quiet_until) {
            if (!read_some(ms_until(quiet_until))) return false;
        }
        if (output_.size() == before) return true;
        if (Clock::now() >= deadline) return false;
    }
}

bool FakeTerminal::wait_for(std::string_view text, int timeout_ms) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (output_.find(text, mark_) == std::string::npos) {
        if (Clock::now() >= deadline || !read_some(std::min(100, ms_until(deadline) + 1)))
            return output_.find(text, mark_) != std::string::npos;
    }
    return true;
}

void FakeTerminal::hang_up() {
    if (master_ >= 0) close(master_);
    // Makes type and read_some give up at once and keeps the destructor from closing the
    // descriptor again.
    master_ = -1;
}

int FakeTerminal::wait_exit(int timeout_ms) {
    // A child can be waited for only once, so later calls return the stored status.
    if (status_ >= 0) return status_;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        read_some(20);  // keeps the program's output flowing until it ends
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // Death by a signal is told as 128 plus its number, as shells do: SIGKILL gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        if (Clock::now() >= deadline) return -1;
        // After hang_up read_some returns without waiting, so this pause keeps the loop from
        // spinning.
        if (master_ < 0) usleep(10000);
    }
}

}  // namespace tvx::testing
