// What the terminal says of itself at start-up: the size of a character
// cell in pixels (asked with ESC [ 16 t, answered ESC [ 6 ; height ; width
// t), the largest sixel image it shows (asked with ESC [ ? 2 ; 4 ; 0 S,
// answered ESC [ ? 2 ; 0 ; width ; height S: xterm draws nothing of an
// image beyond it, 1000x1000 by default) and whether it draws sixel
// graphics (the primary device attributes, asked with ESC [ c, list 4).
// Nearly every terminal answers the last, and answers come in the order
// asked, so its reply ends the wait for them; ReplyFilter takes them out of
// what the terminal sends.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tvx {

// The queries, in the order they are sent.
inline constexpr std::string_view kTerminalQueries = "\x1b[16t\x1b[?2;4;0S\x1b[c";

struct CellPixels {
    int width = 0, height = 0;  // 0: not known
    bool known() const { return width > 0 && height > 0; }
    friend bool operator==(const CellPixels&, const CellPixels&) = default;
};

// The largest sixel image the terminal shows, in pixels; 0: not known.
struct SixelLimit {
    int width = 0, height = 0;
    bool known() const { return width > 0 && height > 0; }
    friend bool operator==(const SixelLimit&, const SixelLimit&) = default;
};

struct TerminalReplies {
    CellPixels cell;
    SixelLimit sixel_limit;
    bool attributes_seen = false;  // the device attributes reply came: no more to wait for
    bool sixel = false;            // and it lists sixel graphics
    std::string typed;             // what else came meanwhile: keys the user typed
};

// Reads the replies out of what the terminal has sent so far.
TerminalReplies read_terminal_replies(std::string_view bytes);

// How many bytes at the end of bytes may still grow into a reply (an
// escape, ESC [, ESC [ ? and digits): they wait for the rest.
std::size_t reply_prefix_length(std::string_view bytes);

// What the terminal sends from the queries on, sorted as it comes: the
// answers taken out, everything else handed on as typed, in order. Bytes
// and the time in; answers and typed keys out: the front end reads the
// terminal and keeps the time, this holds no terminal and no clock.
//
// The answers are awaited until kReplyWait after the queries or the device
// attributes' reply, whichever comes first; bytes that may still grow into
// an answer wait meanwhile. Answers that come whole after that wait (a
// loaded machine, a slow link) are still taken out until kLateReplyWait
// after the queries, so that they never reach the session as keys; they
// only settle nothing more.
class ReplyFilter {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kReplyWait{1000};
    static constexpr std::chrono::seconds kLateReplyWait{30};

    // The queries went out at now.
    void start(Clock::time_point now);
    // The bytes read at now; the typed ones that are ready to be handed on.
    // give_up ends the wait for the answers there and then: what was held
    // back goes on as typed.
    std::string take(std::string_view bytes, Clock::time_point now, bool give_up = false);

    // Answers are awaited: the wait has not ended.
    bool awaiting() const { return deadline_.has_value(); }
    // When the wait for the answers ends, while they are awaited.
    Clock::time_point deadline() const { return *deadline_; }
    // Late answers are still taken out at now (after the wait ended).
    bool filtering_late(Clock::time_point now) const {
        return !awaiting() && late_deadline_ && now < *late_deadline_;
    }
    // The answers so far; whole once the wait has ended.
    const TerminalReplies& replies() const { return replies_; }

  private:
    std::optional<Clock::time_point> deadline_;
    std::optional<Clock::time_point> late_deadline_;
    std::string held_;  // read, not yet known to be answers or keys
    TerminalReplies replies_;
};

}  // namespace tvx
