// What the terminal says of itself at start-up: the size of a character
// cell in pixels (asked with ESC [ 16 t, answered ESC [ 6 ; height ; width
// t) and whether it draws sixel graphics (the primary device attributes,
// asked with ESC [ c, list 4). Nearly every terminal answers the second,
// and answers come in the order asked, so its reply ends the wait for
// them; the front end reads them out of what the terminal sends.
#pragma once

#include <string>
#include <string_view>

namespace tvx {

// The two queries, in the order they are sent.
inline constexpr std::string_view kTerminalQueries = "\x1b[16t\x1b[c";

struct CellPixels {
    int width = 0, height = 0;  // 0: not known
    bool known() const { return width > 0 && height > 0; }
    friend bool operator==(const CellPixels&, const CellPixels&) = default;
};

struct TerminalReplies {
    CellPixels cell;
    bool attributes_seen = false;  // the device attributes reply came: no more to wait for
    bool sixel = false;            // and it lists sixel graphics
    std::string typed;             // what else came meanwhile: keys the user typed
};

// Reads the replies out of what the terminal has sent so far.
TerminalReplies read_terminal_replies(std::string_view bytes);

// How many bytes at the end of bytes may still grow into a reply (an
// escape, ESC [, ESC [ ? and digits): they wait for the rest.
std::size_t reply_prefix_length(std::string_view bytes);

}  // namespace tvx
