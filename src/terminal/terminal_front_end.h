// The program in a real terminal, through curses: shows the machine's
// 80x25 cells in PC colours, or its graphics page scaled to the terminal,
// and turns what the terminal sends into PC keys. Only the cells that
// changed since the last showing are drawn, and only when the program waits
// for a key or polls the keyboard (or asks for it).
//
// The work is split as the job is: terminal_front_end.cpp takes the
// terminal and asks it what it can do, terminal_draw.cpp shows the machine,
// terminal_keys.cpp reads and waits for keys.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "pc/front_end.h"
#include "pc/machine.h"
#include "terminal/cell_output.h"
#include "terminal/colour_map.h"
#include "terminal/glyph_table.h"
#include "terminal/graphics_output.h"
#include "terminal/graphics_render.h"
#include "terminal/screen_fit.h"
#include "terminal/sixel_image.h"
#include "terminal/terminal_queries.h"
#include "terminal/terminfo_strings.h"

struct screen;  // curses' SCREEN

namespace tvx {

class TerminalFrontEnd : public FrontEnd {
  public:
    TerminalFrontEnd() = default;
    ~TerminalFrontEnd() override;
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    // Takes the terminal on standard input and output: raw mode, no echo,
    // keypad, colours, the alternate screen. False, with the reason in
    // error, when there is no terminal or curses cannot drive it.
    bool start(std::string& error);
    // Gives the terminal back as it was; safe to call more than once.
    void stop();

    bool wait_for_input(Machine& machine) override;
    bool poll_input(Machine& machine) override;
    void present(const Machine& machine) override;
    void tone(int hertz, int milliseconds) override;
    bool rest(Machine& machine, int milliseconds) override;

  private:
    using Clock = std::chrono::steady_clock;

    // --- Start-up and the terminal's answers (terminal_front_end.cpp) ------
    // Sends the queries that the graphics choice needs; their answers are
    // read with the keys, whenever they come.
    void ask_terminal_queries();
    // While the replies are filtered: reads what the terminal has sent,
    // takes the answers out (replies_) and gives the rest to curses as
    // typed; gives up waiting for the answers at once with give_up.
    void collect_replies(bool give_up);
    // Before the first plot: the answers, or the deadline.
    void wait_for_replies();
    void settle_graphics_output(const TerminalReplies& replies);

    // --- Showing the machine (terminal_draw.cpp) ---------------------------
    // What the terminal is showing: the text screen or the graphics page,
    // for a terminal of this size, in these colours. Any change of it
    // repaints everything.
    struct View {
        bool graphics = false;
        int lines = 0, columns = 0;
        int video_mode = 0;
        std::uint8_t colour_select = 0;
        friend bool operator==(const View&, const View&) = default;
    };
    View view_of(const Machine& machine, int lines, int columns) const;
    // Forgets what the terminal shows, so that the next showing clears it
    // and draws all of it: its lines can no longer be trusted (a resize
    // may have reflowed them, images lie on them).
    void invalidate();
    void render(const Machine& machine);
    // The sixel bytes that bring the terminal's image up to the page.
    std::string changed_sixel_image(const Machine& machine);
    void draw_changed_graphics(const Machine& machine, int lines, int columns);
    void draw_changed_cells(const Machine& machine, int rows);
    // The bytes that put the cursor on the machine's, or hide it.
    std::string place_cursor(const Machine& machine, int rows);
    void show_enlarge_request(int lines, int columns);
    CellLook blank_look() const;
    // Writes bytes to the terminal.
    void send_direct(const std::string& bytes);

    // --- Keys (terminal_keys.cpp) ------------------------------------------
    // What one read brought: nothing, something that does not end a key
    // wait (a resize, a key the PC lacks, a Ctrl-C the machine ignores), or
    // a key or the interrupt, handed to the machine.
    enum class Input { kNone, kOther, kForMachine };
    // Reads one piece of input that is there, without waiting for more.
    Input read_input(Machine& machine);
    // Reads the input that is there, all of it or up to the first key for
    // the machine; true when some was for the machine.
    bool read_ready_input(Machine& machine, bool one_key);
    // Sleeps until a key or the interrupt (no deadline), or the deadline
    // (keys that come are pushed meanwhile); false when the input is lost.
    bool wait_until(Machine& machine, std::optional<Clock::time_point> deadline);
    // A resize: everything drawn again at the new size.
    void resized(Machine& machine);
    // A resize that curses has not reported (its signal arrived while no
    // read was under way) is taken from the terminal itself.
    void follow_terminal_size(Machine& machine);

    ::screen* screen_ = nullptr;
    bool unicode_ = false;
    ColourDepth depth_ = ColourDepth::kMonochrome;
    CellWriter writer_;
    CursorStrings cursor_strings_;
    GlyphTable glyphs_{};
    RenderCharset charset_ = RenderCharset::kAscii;
    GraphicsOutput output_ = GraphicsOutput::kBraille;
    CellPixels cell_{};
    SixelLimit sixel_limit_{};          // the largest image the terminal shows, where it says
    std::optional<SixelLayout> sixel_;  // the image's place, while one is shown

    // The start-up queries' answers, taken out of what the terminal sends.
    GraphicsChoice choice_ = GraphicsChoice::kAsked;
    ReplyFilter replies_;
    std::string typed_;              // keys typed meanwhile, for curses
    bool curses_has_typed_ = false;  // keys given to curses not all read yet

    // What the terminal shows now, so that only changes are drawn: the text
    // cells, or the graphics page and the cells rendered from it. Valid for
    // shown_view_ only.
    View shown_view_{};
    bool shown_valid_ = false;
    bool clear_pending_ = false;
    bool repainted_after_resize_ = false;  // and nothing drawn since
    std::array<Cell, kScreenRows * kScreenCols> shown_{};
    std::array<std::uint8_t, kGraphicsPageBytes> shown_page_{};
    RenderedGrid shown_grid_;
    ScreenOrigin origin_{};  // where the text screen or the picture stands
    bool too_small_ = false;
    int cursor_state_ = -1;  // as last given to curs_set; -1 unknown
};

}  // namespace tvx
