// What the terminal sends from the start-up queries on, as outside input,
// through the front end's own reply filter: the bytes arrive in pieces (the
// first byte gives their size) at moments apart (the second byte gives the
// step, so that the wait for the answers and the late answers' time both
// end within an input). Every byte must come out once, as an answer or as
// typed, in order, and a cell size only within its bounds.
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "terminal/terminal_queries.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// Whether typed can be had from bytes by leaving bytes out, in order.
bool is_subsequence(std::string_view typed, std::string_view bytes) {
    std::size_t at = 0;
    for (char ch : bytes) {
        if (at < typed.size() && typed[at] == ch) ++at;
    }
    return at == typed.size();
}

}  // namespace

TVX_FUZZ_TARGET(terminal_replies) {
    if (size < 2) return 0;
    std::size_t piece = 1 + data[0] % 16;
    auto step = std::chrono::milliseconds(16 * data[1]);  // up to 4 s a piece
    std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    tvx::ReplyFilter filter;
    auto now = tvx::ReplyFilter::Clock::time_point{} + std::chrono::hours(1);
    filter.start(now);
    std::string typed;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        std::string_view part = bytes.substr(at, piece);
        typed += filter.take(part, now);
        const tvx::TerminalReplies& replies = filter.replies();
        if (replies.cell.known()) check(replies.cell.width <= 1000 && replies.cell.height <= 1000);
        check(!replies.sixel || replies.attributes_seen);
        now += step;
    }
    typed += filter.take("", now, true);
    check(!filter.awaiting());
    check(is_subsequence(typed, bytes));
    return 0;
}
