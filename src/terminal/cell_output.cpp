/*
 * Turns cells into the bytes that draw them, sending only what differs from the state remembered
 * in pen_. The look functions translate PC text or graphics cells into CellLook; write_row then
 * finds the changed runs, brings the cursor to each and hands it to write_cells, which writes or
 * erases. Bytes gather in out_ until take moves them away. pen_ has to describe the terminal as it
 * will be after those bytes, so appending and updating go together.
 */
#include "terminal/cell_output.h"

#include "pc/cp437.h"
#include "terminal/changed_runs.h"

namespace tvx {
namespace {

constexpr int kLightGrey = 7;

// A blank shows its background only (unless reversed, when the
// foreground is what shows).
bool shows_foreground(const CellLook& cell) {
    return cell.ch != U' ' || cell.reverse;
}

}  // namespace

CellLook text_cell_look(char32_t glyph, std::uint8_t attr, ColourDepth depth) {
    int fg = attr & 15;
    // Three bits only, since the top bit is blink: 0x9F is foreground 15 on background 1,
    // blinking.
    int bg = (attr >> 4) & 7;
    CellLook look;
    look.ch = glyph;
    look.blink = (attr & 0x80) != 0;
    if (depth == ColourDepth::kMonochrome) {
        look.reverse = bg == kLightGrey;  // the PC's inverse video
        look.bold = fg > 7;
        return look;
    }
    // terminal_colour drops the bright bit at this depth, so bold has to carry it.
    if (depth == ColourDepth::kEight) look.bold = fg > 7;
    look.foreground = terminal_colour(fg, depth);
    look.background = terminal_colour(bg, depth);
    return look;
}

GraphicsLooks graphics_looks(const std::array<int, 4>& pc_colours, ColourDepth depth) {
    GraphicsLooks looks;
    looks.colours = depth != ColourDepth::kMonochrome;
    for (int c = 0; c < 4; ++c) {
        int pc = c == 0 ? 0 : pc_colours[c] & 15;  // the background stays black
        looks.colour[c] = terminal_colour(pc, depth);
        looks.bold[c] = depth == ColourDepth::kEight && pc > 7;
    }
    return looks;
}

CellLook graphics_cell_look(const RenderedCell& cell, const GraphicsLooks& looks) {
    CellLook look;
    look.ch = cell.ch;
    // Without colours the glyph alone is kept and both colours stay at the terminal's default.
    if (!looks.colours) return look;
    look.foreground = looks.colour[cell.colour & 3];
    look.background = looks.colour[cell.background & 3];
    look.bold = looks.bold[cell.colour & 3];
    return look;
}

std::string cursor_to(int row, int column) {
    if (row == 0 && column == 0) return "\x1b[H";
    std::string out = "\x1b[";
    out += std::to_string(row + 1);
    if (column > 0) {
        out += ';';
        out += std::to_string(column + 1);
    }
    out += 'H';
    return out;
}

std::string CellWriter::colour(short number, bool background) const {
    if (number < 0) return background ? "49" : "39";
    switch (depth_) {
        case ColourDepth::k256:
            return (background ? "48;5;" : "38;5;") + std::to_string(number);
        case ColourDepth::kSixteen:
            // The bright colours have their own range: 12 becomes 94 as a foreground and 104 as a
            // background.
            if (number >= 8) return std::to_string((background ? 100 : 90) + number - 8);
            return std::to_string((background ? 40 : 30) + number);
        default:
            return std::to_string((background ? 40 : 30) + (number & 7));
    }
}

void CellWriter::set_rendition(std::string& out, Pen& pen, const CellLook& cell) const {
    std::string parameters;
    auto add = [&parameters](const std::string& parameter) {
        if (!parameters.empty()) parameters += ';';
        parameters += parameter;
    };
    if (!pen.known) {
        // from a pen not known: the reset, then what differs from it
        add("0");
        pen.look = CellLook{};
        pen.known = true;
    }
    CellLook& was = pen.look;
    // For a blank these three are neither sent nor recorded, so pen.look goes on telling what the
    // terminal really holds and the next visible glyph is compared with that.
    if (shows_foreground(cell)) {
        if (cell.bold != was.bold) add(cell.bold ? "1" : "22");
        if (cell.blink != was.blink) add(cell.blink ? "5" : "25");
        if (cell.foreground != was.foreground) add(colour(cell.foreground, false));
        was.bold = cell.bold;
        was.blink = cell.blink;
        was.foreground = cell.foreground;
    }
    if (cell.reverse != was.reverse) add(cell.reverse ? "7" : "27");
    if (cell.background != was.background) add(colour(cell.background, true));
    was.reverse = cell.reverse;
    was.background = cell.background;
    if (parameters.empty()) return;
    out += "\x1b[";
    out += parameters;
    out += 'm';
}

void CellWriter::write_cell(std::string& out, Pen& pen, const CellLook& cell) const {
    set_rendition(out, pen, cell);
    out += utf8_encode(cell.ch);
    ++pen.col;
}

void CellWriter::clear(const CellLook& blank) {
    // The rendition goes out before the erase, because a terminal that erases in colour fills with
    // the current background.
    set_rendition(out_, pen_, blank);
    out_ += "\x1b[H\x1b[2J";
    pen_.row = pen_.col = 0;
}

void CellWriter::move_cursor(int row, int col) {
    if (pen_.row == row && pen_.col == col) return;
    out_ += cursor_to(row, col);
    pen_.row = row;
    pen_.col = col;
}

void CellWriter::write_row(int row, int col, const std::vector<CellLook>& cells,
                           const std::vector<bool>& changed) {
    int count = static_cast<int>(cells.size());
    for_each_changed_run(
        1, count, [&](int, int c) { return changed[c]; },
        [&](int, int first, int end) {
            int at = col + first;
            // The lower bound on the column keeps first - gap at 0 or more, so the cells to write
            // again all lie in this row's vector.
            if (pen_.row == row && pen_.col >= col && pen_.col < at) {
                // forward along the row: a move, or the cells between
                // written again where that is shorter
                int gap = at - pen_.col;
                std::string move = "\x1b[";
                if (gap > 1) move += std::to_string(gap);
                move += 'C';
                std::string rewrite;
                // The rewrite is tried on a copy of the pen, since its cost includes rendition
                // changes and it may be dropped. The loop stops once it is longer than the move; a
                // gap of 1 allows 3 bytes, a gap of 5 allows 4.
                Pen after = pen_;
                for (int i = first - gap; i < first && rewrite.size() <= move.size(); ++i)
                    write_cell(rewrite, after, cells[i]);
                if (rewrite.size() <= move.size()) {
                    out_ += rewrite;
                    pen_ = after;
                } else {
                    out_ += move;
                    pen_.col = at;
                }
            } else if (pen_.row != row || pen_.col != at) {
                move_cursor(row, at);
            }
            write_cells(cells, first, end);
        });
}

// The cursor must already stand at cells[first], as write_row sees to.
void CellWriter::write_cells(const std::vector<CellLook>& cells, int first, int end) {
    int c = first;
    while (c < end) {
        const CellLook& cell = cells[c];
        int same = 1;
        if (erases_in_colour_ && !shows_foreground(cell)) {
            while (c + same < end && cells[c + same] == cell)
                ++same;
        }
        // A stretch of blanks is erased where that is shorter than
        // writing it (erasing leaves the cursor where it was).
        std::string erase = "\x1b[" + std::to_string(same) + "X";
        // The move past the erased stretch is needed only when more cells of the run follow.
        if (c + same < end) erase += "\x1b[" + std::to_string(same) + "C";
        // Nine blanks cost 4 bytes at the end of a run and 8 in the middle, both shorter than
        // writing them.
        if (same > 1 && erase.size() < static_cast<std::size_t>(same)) {
            set_rendition(out_, pen_, cell);
            out_ += erase;
            c += same;
            // At the end of the run no move was sent, so the recorded column stays at the start of
            // the erased stretch and the next run measures its gap from there.
            if (c < end) pen_.col += same;
            continue;
        }
        write_cell(out_, pen_, cell);
        ++c;
    }
}

}  // namespace tvx
