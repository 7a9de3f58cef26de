// PC text attributes as terminal colours. Where the terminal has 256
// colours the PC's sixteen are fixed indices of the xterm colour cube, so
// that a terminal theme cannot repaint the blue windows; otherwise the
// terminal's own basic colours are used, with bold standing in for the
// bright foregrounds on terminals of eight colours.
#pragma once

#include <cstdint>

namespace tvx {

enum class ColourDepth { kMonochrome, kEight, kSixteen, k256 };

// The richest way of showing PC colours that a terminal of this many
// colours and colour pairs allows (the pairs tell what curses could show,
// which is what the terminal's entry promises).
ColourDepth colour_depth_for(int colours, int pairs);

// The terminal colour that shows PC colour 0..15 at this depth (for eight
// colours, the dark colour that bold brightens).
short terminal_colour(int pc_colour, ColourDepth depth);

}  // namespace tvx
