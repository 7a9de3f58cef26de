/*
 * Shows the HELP page of the capability plots in text mode and returns the key that ends it.
 * show_plot_help switches the video mode, writes the table line by line through help_text, holds
 * the page for a second and then waits for a key. The mode switch gives up the plot picture, so
 * the caller has to set the graphics mode again and restore its saved copy.
 */
#include <algorithm>
#include <array>

#include "pc/machine.h"
#include "plots/plot_keys.h"
#include "screen/graphics_mode.h"

namespace tvx {
namespace {

struct HelpLine {
    int row;
    int colour;
    const char* text;
};

constexpr int kHelpColumn = 20;

constexpr std::array<HelpLine, 14> kHelpLines = {{
    {2, 7, " This HELP screen .... Space Bar or F1."},
    {5, 3, " ERASE PLOT......press ENTER or ESCape."},
    {6, 3, "   Note: 2nd KeyPress sometimes needed."},
    {9, 2, " On-Screen Cursor & VALUES ... press V."},
    {10, 2, " Move Right/Left with ArrowKeys by 0.01"},
    {11, 2, "            or... Tab/BackSpace by 0.25"},
    {14, 7, " Screen PRINT/SAVE Keys:  First Press S"},
    {15, 7, " and then press a Second Special Key..."},
    {16, 3, "  L or F10 dumps to HP LaserJet/DeskJet"},
    {17, 3, "  I or F9  dumps to IBM Graphics Matrix"},  // the IBM dump is on G, as the prompt says
    {18, 3, "  E or F8  dumps to Epson FX, JX, or LQ"},
    {19, 3, "  O or F7  dumps to Okidata Microline  "},
    {20, 2, "  S saves screen to disk in PCX format."},
    {22, 7, " TolVanex, ver9311.......Press any key."},
}};

constexpr long kHundredthsPerDay = 24L * 60 * 60 * 100;
constexpr long kPauseHundredths = 100;

// A time of 00:01:02.50 gives (1 * 60 + 2) * 100 + 50 = 6250.
long hundredths_of_day(const TimeOfDay& time) {
    return ((time.hours * 60L + time.minutes) * 60 + time.seconds) * 100 + time.hundredths;
}

}  // namespace

// Row, column and colour are clamped to the screen and to 1..7, so colour 0 becomes 1 and the text
// cannot vanish on the black background. Text that reaches the right edge is cut off, not wrapped.
void help_text(Machine& machine, const char* text, int colour, int column, int row) {
    colour = std::clamp(colour, 1, 7);
    int text_row = std::clamp(row + 1, 1, kScreenRows) - 1;
    int col = std::clamp(column + 1, 1, kScreenCols) - 1;
    for (const char* c = text; *c != '\0' && col < kScreenCols; ++c, ++col)
        machine.cell(text_row, col) = Cell{static_cast<std::uint8_t>(*c), make_attr(colour, 0)};
    machine.set_cursor(text_row, col);
}

void pause_one_second(Machine& machine) {
    long start = hundredths_of_day(machine.time_of_day());
    for (;;) {
        // the difference borrows across midnight as it does across the other units
        long elapsed = (hundredths_of_day(machine.time_of_day()) - start + kHundredthsPerDay) %
                       kHundredthsPerDay;
        // With a start at 8639950 and the clock now at 30, elapsed is 30 - 8639950 + 8640000 = 80,
        // so 20 hundredths remain and the rest is 200 milliseconds. The clock is read again after
        // each rest, so one that ends early does not shorten the pause.
        if (elapsed >= kPauseHundredths) return;
        // the rest of the second in one wait; keys typed meanwhile stay queued
        machine.rest(static_cast<int>((kPauseHundredths - elapsed) * 10));
    }
}

PcKey show_plot_help(Machine& machine) {
    set_video_mode(machine, 3, 0, 0);
    for (const HelpLine& line : kHelpLines)
        help_text(machine, line.text, line.colour, kHelpColumn, line.row);
    // A key pressed during the pause is still queued afterwards, so the wait below returns it at
    // once.
    pause_one_second(machine);
    return machine.wait_key();
}

}  // namespace tvx
