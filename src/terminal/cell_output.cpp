#include "terminal/cell_output.h"

#include "terminal/changed_runs.h"

namespace tvx {
namespace {

// Appends the code point as UTF-8.
void append_utf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// What the terminal is known to show next: -1 for not known.
struct Pen {
    int foreground = -1, background = -1, bold = -1;
    int row = -1, col = -1;
};

bool is_blank(const RenderedCell& cell) {
    return cell.ch == U' ';
}

void set_colours(std::string& out, Pen& pen, const RenderedCell& cell, const CellPalette& palette) {
    if (!palette.colours) return;
    std::string parameters;
    auto add = [&parameters](const std::string& parameter) {
        if (!parameters.empty()) parameters += ';';
        parameters += parameter;
    };
    int fg = cell.colour & 3, bg = cell.background & 3;
    if (!is_blank(cell)) {
        int bold = palette.bold[fg] ? 1 : 0;
        if (bold != pen.bold) {
            add(bold ? "1" : "22");
            pen.bold = bold;
        }
        if (fg != pen.foreground) {
            add(palette.foreground[fg]);
            pen.foreground = fg;
        }
    }
    if (bg != pen.background) {
        add(palette.background[bg]);
        pen.background = bg;
    }
    if (parameters.empty()) return;
    out += "\x1b[";
    out += parameters;
    out += 'm';
}

void move_to(std::string& out, Pen& pen, int row, int col) {
    if (pen.row == row && pen.col == col) return;
    if (pen.row == row && pen.col >= 0 && pen.col < col) {
        int gap = col - pen.col;
        out += "\x1b[";
        if (gap > 1) out += std::to_string(gap);
        out += 'C';
    } else {
        out += cursor_to(row, col);
    }
    pen.row = row;
    pen.col = col;
}

std::string number_parameter(const char* prefix, int value) {
    return prefix + std::to_string(value);
}

}  // namespace

std::string cursor_to(int row, int column) {
    std::string out = "\x1b[";
    out += std::to_string(row + 1);
    if (column > 0) {
        out += ';';
        out += std::to_string(column + 1);
    }
    out += 'H';
    return out;
}

CellPalette cell_palette(const std::array<int, 4>& pc_colours, ColourDepth depth) {
    CellPalette palette;
    palette.colours = depth != ColourDepth::kMonochrome;
    for (int c = 0; c < 4; ++c) {
        int pc = pc_colours[c] & 15;
        short colour = terminal_colour(pc, depth);
        switch (depth) {
            case ColourDepth::k256:
                palette.foreground[c] = number_parameter("38;5;", colour);
                palette.background[c] = number_parameter("48;5;", colour);
                break;
            case ColourDepth::kSixteen:
                palette.foreground[c] = std::to_string(colour < 8 ? 30 + colour : 82 + colour);
                palette.background[c] = std::to_string(colour < 8 ? 40 + colour : 92 + colour);
                break;
            default:
                palette.foreground[c] = std::to_string(30 + (colour & 7));
                palette.background[c] = std::to_string(40 + (colour & 7));
                palette.bold[c] = pc > 7;
                break;
        }
    }
    return palette;
}

std::string changed_cell_bytes(const RenderedGrid* old, const RenderedGrid& now,
                               ScreenOrigin origin, const CellPalette& palette) {
    static const RenderedCell kCleared{};
    int rows = static_cast<int>(now.size());
    int cols = rows > 0 ? static_cast<int>(now[0].size()) : 0;
    auto shown = [&](int row, int col) -> const RenderedCell& {
        return old != nullptr ? (*old)[row][col] : kCleared;
    };
    std::string out;
    Pen pen;
    for_each_changed_run(
        rows, cols, [&](int row, int col) { return now[row][col] != shown(row, col); },
        [&](int row, int first, int end) {
            move_to(out, pen, origin.row + row, origin.col + first);
            for (int col = first; col < end; ++col) {
                set_colours(out, pen, now[row][col], palette);
                append_utf8(out, now[row][col].ch);
            }
            pen.col += end - first;
        });
    if (pen.foreground >= 0 || pen.background >= 0 || pen.bold > 0) out += "\x1b[m";
    return out;
}

}  // namespace tvx
