#include "terminal/cell_output.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

CellLook look(char32_t ch, short foreground, short background = 16, bool bold = false) {
    CellLook cell;
    cell.ch = ch;
    cell.foreground = foreground;
    cell.background = background;
    cell.bold = bold;
    return cell;
}

std::vector<bool> all(std::size_t count) {
    return std::vector<bool>(count, true);
}

// One writer through the updates of a session: each step's bytes hold the
// moves and renditions that differ from what the terminal has, no more.
TEST(CellWriter, SendsOnlyTheMovesAndRenditionsThatChange) {
    CellWriter writer(ColourDepth::k256);
    writer.clear(look(U' ', 248));
    EXPECT_EQ(writer.take(), "\x1b[0;48;5;16m\x1b[H\x1b[2J");  // a blank's foreground is not sent

    writer.write_row(2, 5, {look(U'a', 37), look(U'b', 37)}, all(2));
    EXPECT_EQ(writer.take(), "\x1b[3;6H\x1b[38;5;37mab");

    // a braille cell in another colour on the same black: the foreground alone
    writer.write_row(3, 0, {look(U'\u2801', 127), look(U' ', 37)}, all(2));
    EXPECT_EQ(writer.take(), "\x1b[4H\x1b[38;5;127m\u2801 ");

    // one unchanged blank between two changes is written again (1 byte
    // against 3 for a move); five braille cells are stepped over
    writer.write_row(5, 0, {look(U'x', 127), look(U' ', 127), look(U'y', 127)},
                     {true, false, true});
    EXPECT_EQ(writer.take(), "\x1b[6Hx y");
    std::vector<CellLook> row(7, look(U'\u28FF', 127));
    writer.write_row(6, 0, row, {true, false, false, false, false, false, true});
    EXPECT_EQ(writer.take(), "\x1b[7H\u28FF\x1b[5C\u28FF");

    // a character typed at the cursor: the character, nothing else
    writer.move_cursor(6, 7);
    EXPECT_EQ(writer.take(), "");
    writer.write_row(6, 7, {look(U'7', 127)}, all(1));
    EXPECT_EQ(writer.take(), "7");

    // after an image the pen is not known: a move and a reset again
    writer.forget();
    writer.write_row(6, 8, {look(U'8', 127)}, all(1));
    EXPECT_EQ(writer.take(), "\x1b[7;9H\x1b[0;38;5;127;48;5;16m8");
}

// Where the terminal erases in the current background, a long stretch of
// blanks is one erase (and a step over it), a short one is written.
TEST(CellWriter, LongBlankStretchesAreErasedWhereTheTerminalErasesInColour) {
    std::vector<CellLook> row(20, look(U' ', 248, 19));
    row.push_back(look(U'x', 248, 19));
    row.insert(row.begin() + 3, look(U'y', 248, 19));  // three blanks, then y
    for (bool erases : {true, false}) {
        CellWriter writer(ColourDepth::k256, erases);
        writer.write_row(0, 0, row, all(row.size()));
        std::string expected = "\x1b[H\x1b[0;48;5;19m   \x1b[38;5;248my";
        expected += erases ? "\x1b[17X\x1b[17C" : std::string(17, ' ');
        EXPECT_EQ(writer.take(), expected + "x") << erases;
    }
}

TEST(CellWriter, ColoursAtEachDepth) {
    struct Case {
        ColourDepth depth;
        CellLook cell;
        const char* bytes;
    };
    const Case cases[] = {
        {ColourDepth::k256, look(U'a', 231, 19), "\x1b[H\x1b[0;38;5;231;48;5;19ma"},
        {ColourDepth::kSixteen, look(U'a', 14, 4), "\x1b[H\x1b[0;96;44ma"},
        {ColourDepth::kSixteen, look(U'a', 3, 12), "\x1b[H\x1b[0;33;104ma"},
        {ColourDepth::kEight, look(U'a', 6, 4, true), "\x1b[H\x1b[0;1;36;44ma"},
        {ColourDepth::kMonochrome, text_cell_look(U'a', 0x70, ColourDepth::kMonochrome),
         "\x1b[H\x1b[0;7ma"},
    };
    for (const Case& c : cases) {
        CellWriter writer(c.depth);
        writer.write_row(0, 0, {c.cell}, all(1));
        EXPECT_EQ(writer.take(), c.bytes);
    }
}

}  // namespace
}  // namespace tvx
