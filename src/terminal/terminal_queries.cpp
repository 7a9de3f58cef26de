/*
 * Sorts the bytes a terminal sends into answers and typed keys. ReplyFilter::take joins each new
 * piece to what it held back, keeps an unfinished tail away from the parser, and merges what
 * read_terminal_replies finds into the answers gathered so far. Until start has set the deadlines,
 * take hands all bytes straight on as typed.
 */
#include "terminal/terminal_queries.h"

#include <vector>

namespace tvx {
namespace {

// The largest cell a reply may give; anything beyond is not a cell size.
constexpr int kMaxCellPixels = 1000;

// One control sequence ESC [ ... final at the start of bytes: its private
// marker ('?' or 0), its numeric parameters, its final byte and length;
// length 0 when bytes hold no whole one.
struct ControlSequence {
    char marker = 0;
    std::vector<int> parameters;
    char final_byte = 0;
    std::size_t length = 0;
};

ControlSequence parse_control_sequence(std::string_view bytes) {
    ControlSequence sequence;
    if (bytes.size() < 3 || bytes[0] != '\x1b' || bytes[1] != '[') return sequence;
    std::size_t i = 2;
    if (bytes[i] == '?' || bytes[i] == '>' || bytes[i] == '=') sequence.marker = bytes[i++];
    int value = 0;
    bool digits = false;
    for (; i < bytes.size(); ++i) {
        char ch = bytes[i];
        if (ch >= '0' && ch <= '9') {
            // Once value reaches 100000 further digits are dropped, so it stays at 999999 or less
            // and a long run of digits cannot overflow int.
            if (value < 100000) value = value * 10 + (ch - '0');
            digits = true;
        } else if (ch == ';') {
            sequence.parameters.push_back(digits ? value : 0);
            value = 0;
            digits = false;
        } else if (ch >= 0x40 && ch <= 0x7E) {
            // ESC [ c gives no parameters, while a number left empty counts as 0: ESC [ 5 ; t
            // gives 5 and 0.
            if (digits || !sequence.parameters.empty()) sequence.parameters.push_back(value);
            sequence.final_byte = ch;
            sequence.length = i + 1;
            return sequence;
        } else if (ch < 0x20 || ch > 0x3F) {
            return ControlSequence{};  // not a reply: leave the bytes as typed
        }
    }
    return ControlSequence{};
}

}  // namespace

TerminalReplies read_terminal_replies(std::string_view bytes) {
    TerminalReplies replies;
    std::size_t i = 0;
    while (i < bytes.size()) {
        ControlSequence sequence = parse_control_sequence(bytes.substr(i));
        const std::vector<int>& p = sequence.parameters;
        if (sequence.length > 0 && sequence.marker == 0 && sequence.final_byte == 't' &&
            p.size() == 3 && p[0] == 6) {
            // Height comes before width: ESC [ 6 ; 16 ; 8 t becomes a cell 8 wide and 16 high. A
            // size out of range is not stored, but its bytes are still taken out.
            if (p[1] > 0 && p[1] <= kMaxCellPixels && p[2] > 0 && p[2] <= kMaxCellPixels)
                replies.cell = CellPixels{p[2], p[1]};
            i += sequence.length;
            continue;
        }
        if (sequence.length > 0 && sequence.marker == '?' && sequence.final_byte == 'S' &&
            p.size() == 4 && p[0] == 2) {
            if (p[1] == 0 && p[2] > 0 && p[3] > 0) replies.sixel_limit = SixelLimit{p[2], p[3]};
            i += sequence.length;
            continue;
        }
        if (sequence.length > 0 && sequence.marker == '?' && sequence.final_byte == 'c') {
            replies.attributes_seen = true;
            for (int parameter : p)
                replies.sixel = replies.sixel || parameter == 4;
            i += sequence.length;
            continue;
        }
        // Not an answer: one byte goes on as typed and the search resumes at the next, so a key
        // such as ESC [ A comes through whole and in order.
        replies.typed += bytes[i++];
    }
    return replies;
}

std::size_t reply_prefix_length(std::string_view bytes) {
    // Only the last escape counts, since an earlier sequence cannot grow across it. For a ESC [ 6
    // ; the result is 4; once a final letter has come it is 0.
    std::size_t escape = bytes.rfind('\x1b');
    if (escape == std::string_view::npos) return 0;
    std::string_view tail = bytes.substr(escape);
    if (tail.size() >= 2 && tail[1] != '[') return 0;
    for (std::size_t i = 2; i < tail.size(); ++i) {
        char ch = tail[i];
        if (i == 2 && ch == '?') continue;
        if ((ch < '0' || ch > '9') && ch != ';') return 0;
    }
    return tail.size();
}

void ReplyFilter::start(Clock::time_point now) {
    deadline_ = now + kReplyWait;
    late_deadline_ = now + kLateReplyWait;
    held_.clear();
    replies_ = TerminalReplies{};
}

std::string ReplyFilter::take(std::string_view bytes, Clock::time_point now, bool give_up) {
    held_.append(bytes);
    std::string typed;
    if (awaiting()) {
        bool over = give_up || now >= *deadline_;
        // Once the wait is over nothing is held back, so an unfinished sequence goes on as typed;
        // before that it stays in held_ for the next call to complete.
        std::size_t done = held_.size() - (over ? 0 : reply_prefix_length(held_));
        TerminalReplies replies = read_terminal_replies(std::string_view(held_).substr(0, done));
        held_.erase(0, done);
        if (replies.cell.known()) replies_.cell = replies.cell;
        if (replies.sixel_limit.known()) replies_.sixel_limit = replies.sixel_limit;
        replies_.sixel = replies_.sixel || replies.sixel;
        replies_.attributes_seen = replies_.attributes_seen || replies.attributes_seen;
        typed += replies.typed;
        if (replies_.attributes_seen || over) {
            deadline_.reset();
            // With the attributes in, no late answer is looked for; after a mere timeout
            // late_deadline_ stays set for the late filter below.
            if (replies_.attributes_seen) late_deadline_.reset();
        }
    }
    if (filtering_late(now)) {
        // Nothing is held back now (a lone Esc must not wait): a late answer
        // is known only when it has come whole.
        TerminalReplies late = read_terminal_replies(held_);
        typed += late.typed;
        if (late.attributes_seen) late_deadline_.reset();
    } else if (!awaiting()) {
        typed += held_;
    }
    if (!awaiting()) held_.clear();
    return typed;
}

}  // namespace tvx
