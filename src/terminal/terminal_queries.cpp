#include "terminal/terminal_queries.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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
            if (value < 100000) value = value * 10 + (ch - '0');
            digits = true;
        } else if (ch == ';') {
            sequence.parameters.push_back(digits ? value : 0);
            value = 0;
            digits = false;
        } else if (ch >= 0x40 && ch <= 0x7E) {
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
            if (p[1] > 0 && p[1] <= kMaxCellPixels && p[2] > 0 && p[2] <= kMaxCellPixels)
                replies.cell = CellPixels{p[2], p[1]};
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
        replies.typed += bytes[i++];
    }
    return replies;
}

std::size_t reply_prefix_length(std::string_view bytes) {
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

TerminalReplies ask_terminal(int input_fd, int output_fd, int timeout_ms) {
    termios saved{};
    bool have_modes = tcgetattr(input_fd, &saved) == 0;
    if (have_modes) {
        // Replies arrive byte by byte, unechoed, and keep their escapes.
        termios raw = saved;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
        raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | ISTRIP);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        tcsetattr(input_fd, TCSANOW, &raw);
    }
    std::string received;
    std::string_view queries = kTerminalQueries;
    bool sent = true;
    while (!queries.empty()) {
        ssize_t written = ::write(output_fd, queries.data(), queries.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            sent = false;
            break;
        }
        queries.remove_prefix(static_cast<std::size_t>(written));
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (sent && !read_terminal_replies(received).attributes_seen) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd watched{input_fd, POLLIN, 0};
        int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (watched.revents & POLLIN) == 0) break;
        char bytes[256];
        ssize_t count = ::read(input_fd, bytes, sizeof bytes);
        if (count <= 0) break;
        received.append(bytes, static_cast<std::size_t>(count));
    }
    if (have_modes) tcsetattr(input_fd, TCSANOW, &saved);
    return read_terminal_replies(received);
}

}  // namespace tvx
