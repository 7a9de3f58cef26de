// Signal handlers that share state with the code they interrupt: the set of
// their signals, and a way to run code with them held off.
#pragma once

#include <signal.h>

#include <span>
#include <type_traits>

namespace tvx {

inline sigset_t signal_set(std::span<const int> signal_numbers) {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : signal_numbers)
        sigaddset(&set, signal_number);
    return set;
}

// Runs body with the signals of set blocked, so that no handler of theirs
// sees the state half written; a signal that came meanwhile is handled
// after, when the mask is restored.
template <typename Body>
auto with_signals_blocked(const sigset_t& set, Body body) {
    sigset_t old;
    ::sigprocmask(SIG_BLOCK, &set, &old);
    if constexpr (std::is_void_v<decltype(body())>) {
        body();
        ::sigprocmask(SIG_SETMASK, &old, nullptr);
    } else {
        auto result = body();
        ::sigprocmask(SIG_SETMASK, &old, nullptr);
        return result;
    }
}

}  // namespace tvx
