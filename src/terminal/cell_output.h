// The terminal's cells written straight to it, past curses: the cells that
// changed, each run reached by the shortest cursor move (or by writing the
// few cells between again), and a rendition sent only where it changes (a
// blank needs no foreground). The writer remembers what the terminal's
// pen holds from one update to the next, so a typed character costs the
// character; curses would set both colours for it and reset them after
// every update. Pure: it makes bytes, the front end sends them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "terminal/colour_map.h"
#include "terminal/graphics_render.h"

namespace tvx {

// How one cell looks: its code point and rendition, the colours as the
// terminal numbers them (-1 for its default).
struct CellLook {
    char32_t ch = U' ';
    short foreground = -1, background = -1;
    bool bold = false, blink = false, reverse = false;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

// A text cell of the PC as the terminal shows it at this depth.
CellLook text_cell_look(char32_t glyph, std::uint8_t attr, ColourDepth depth);
// The four colours of the graphics page as the terminal shows them.
struct GraphicsLooks {
    std::array<short, 4> colour{};
    std::array<bool, 4> bold{};
    bool colours = false;
};
GraphicsLooks graphics_looks(const std::array<int, 4>& pc_colours, ColourDepth depth);
CellLook graphics_cell_look(const RenderedCell& cell, const GraphicsLooks& looks);

// ESC [ row ; column H, for the 0-based cell (ESC [ row H in column 0,
// ESC [ H in the corner).
std::string cursor_to(int row, int column);

class CellWriter {
  public:
    // erases_in_colour: the terminal erases in the current background
    // (bce), so that a long stretch of blanks is sent as one erase.
    explicit CellWriter(ColourDepth depth = ColourDepth::kMonochrome, bool erases_in_colour = false)
        : depth_(depth), erases_in_colour_(erases_in_colour) {}

    // The terminal's pen and cursor are no longer known (curses or an
    // image has written).
    void forget() { pen_ = Pen{}; }
    // Clears the whole terminal to blank cells that look like blank.
    void clear(const CellLook& blank);
    // Writes the cells of one row marked changed, the row's first cell at
    // the terminal cell (row, col).
    void write_row(int row, int col, const std::vector<CellLook>& cells,
                   const std::vector<bool>& changed);
    void move_cursor(int row, int col);
    // What is to be sent, taken.
    std::string take() { return std::move(out_); }

  private:
    struct Pen {
        bool known = false;  // the rendition below holds
        CellLook look;
        int row = -1, col = -1;  // -1: not known
    };
    void set_rendition(std::string& out, Pen& pen, const CellLook& cell) const;
    void write_cell(std::string& out, Pen& pen, const CellLook& cell) const;
    std::string colour(short number, bool background) const;

    // Writes cells [first, end) of the row from the pen on.
    void write_cells(const std::vector<CellLook>& cells, int first, int end);

    ColourDepth depth_;
    bool erases_in_colour_;
    Pen pen_;
    std::string out_;
};

}  // namespace tvx
