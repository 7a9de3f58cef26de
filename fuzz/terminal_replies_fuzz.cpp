// What the terminal sends while its start-up answers are awaited, as
// outside input: the bytes arrive in pieces (the first byte gives their
// size) and are read as the front end reads them, the end that may still
// grow into an answer kept for the next piece. Every byte must come out
// once, as an answer or as typed, in order, and a cell size only within
// its bounds.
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
    if (size == 0) return 0;
    std::size_t piece = 1 + data[0] % 16;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string pending, typed;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        pending += bytes.substr(at, piece);
        std::size_t waiting = tvx::reply_prefix_length(pending);
        check(waiting <= pending.size());
        check(waiting == 0 || pending[pending.size() - waiting] == '\x1b');
        std::string_view done = std::string_view(pending).substr(0, pending.size() - waiting);
        tvx::TerminalReplies replies = tvx::read_terminal_replies(done);
        check(replies.typed.size() <= done.size());
        check(is_subsequence(replies.typed, done));
        if (replies.cell.known()) check(replies.cell.width <= 1000 && replies.cell.height <= 1000);
        typed += replies.typed;
        pending.erase(0, done.size());
    }
    typed += pending;
    check(is_subsequence(typed, bytes));
    return 0;
}
