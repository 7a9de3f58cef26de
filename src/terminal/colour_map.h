// PC text attributes as terminal colours. Where the terminal has 256
// colours the PC's sixteen are fixed indices of the xterm colour cube, so
// that a terminal theme cannot repaint the blue windows; otherwise the
// terminal's own basic colours are used, with bold standing in for the
// bright foregrounds on terminals of eight colours.
#pragma once

#include <cstdint>
#include <vector>

namespace tvx {

enum class ColourDepth { kMonochrome, kEight, kSixteen, k256 };

// The richest way of showing PC colours that a terminal of this many
// colours and colour pairs allows.
ColourDepth colour_depth_for(int colours, int pairs);

// How one cell's attribute is drawn: a colour pair (0 is the terminal's
// default) and the video attributes that go with it.
struct CellColour {
    short pair = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    friend bool operator==(const CellColour&, const CellColour&) = default;
};

CellColour cell_colour(std::uint8_t attr, ColourDepth depth, int pairs);

// One colour pair to set up at start: terminal colour numbers.
struct ColourPair {
    short pair;
    short foreground;
    short background;
};

// Every pair that cell_colour can name at this depth, pairs beyond the
// terminal's count left out.
std::vector<ColourPair> colour_pairs(ColourDepth depth, int pairs);

// The terminal colour that shows PC colour 0..15 at this depth (for eight
// colours, the dark colour that bold brightens).
short terminal_colour(int pc_colour, ColourDepth depth);

// The text attribute that shows a colour 0..3 of the graphics page, on
// black, as the adapter shows it: the colour-select value picks the palette
// (bit 5) and its intensity (bit 4); mode 5 has a set of its own.
std::uint8_t graphics_colour_attr(int colour, std::uint8_t colour_select, int video_mode);

}  // namespace tvx
