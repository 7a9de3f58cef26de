/*
 * Sets video modes on an emulated machine and checks the traces each one leaves: the mode number,
 * the colour-select register, its copy in the BIOS data area, the BIOS palette and the palette
 * registers. The arguments after the machine are mode, palette choice and background. A fresh
 * machine is used where leftovers could hide a missing write, and the same one is kept where a
 * second call must leave earlier values standing.
 */
#include "screen/graphics_mode.h"

#include <gtest/gtest.h>

#include <array>

#include "pc/machine.h"

namespace tvx {
namespace {

TEST(SetVideoMode, PlotModeAndBackToText) {
    Machine machine;
    EXPECT_EQ(set_video_mode(machine, 4, 2, 0), 0);
    EXPECT_EQ(machine.video_mode(), 4);
    // Choice 2 sits above the four background bits: 2 * 16 + 0 = 0x20.
    EXPECT_EQ(machine.colour_select_register(), 0x20);
    EXPECT_EQ(machine.bios_byte(0x66), 0x20);
    EXPECT_EQ(machine.bios_byte(0x67), 0);  // written as a word
    EXPECT_EQ(machine.bios_palette(), 1);
    EXPECT_EQ(machine.background(), 0);
    const auto& registers = machine.palette_registers();
    EXPECT_EQ((std::array<int, 4>{registers[0], registers[1], registers[2], registers[3]}),
              (std::array<int, 4>{0, 3, 5, 7}));

    EXPECT_EQ(set_video_mode(machine, 3, 0, 0), 0);
    EXPECT_EQ(machine.video_mode(), 3);
    EXPECT_EQ(machine.colour_select_register(), 0x20);  // text modes change nothing else
}

TEST(SetVideoMode, EveryPaletteChoice) {
    struct Case {
        int choice;
        int mode;
        int bios_palette;  // -1: not called
        int colour_select;
        std::array<int, 3> registers;
    };
    // All cases ask for mode 4 with background 5. Choices 0 to 3 keep that mode and give choice *
    // 16 + 5, so choice 3 gives 0x35. Choices 4 to 7 move to mode 5, where just the lowest bit of
    // the choice still counts: 5 and 7 both give 0x15.
    const Case cases[] = {
        {0, 4, 0, 0x05, {2, 4, 6}},  {1, 4, 0, 0x15, {50, 20, 62}},
        {2, 4, 1, 0x25, {3, 5, 7}},  {3, 4, 1, 0x35, {27, 61, 63}},
        {4, 5, -1, 0x05, {3, 4, 7}}, {5, 5, -1, 0x15, {27, 20, 63}},
        {6, 5, -1, 0x05, {3, 4, 7}}, {7, 5, -1, 0x15, {27, 20, 63}},
        {9, 5, 0, 0x05, {2, 4, 6}},  // above 7: mode 5 with the settings of choice 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Machine machine;
        // A value no case expects: if 99 is still there afterwards, the BIOS palette was not set.
        machine.set_bios_palette(99);
        EXPECT_EQ(set_video_mode(machine, 4, c.choice, 5), 0);
        EXPECT_EQ(machine.video_mode(), c.mode);
        EXPECT_EQ(machine.bios_palette(), c.bios_palette < 0 ? 99 : c.bios_palette);
        EXPECT_EQ(machine.background(), 5);
        EXPECT_EQ(machine.colour_select_register(), c.colour_select);
        // Read as a word, so the byte above the register's copy must be 0 too.
        EXPECT_EQ(machine.bios_word(0x66), c.colour_select);
        const auto& registers = machine.palette_registers();
        EXPECT_EQ(registers[0], 5);
        EXPECT_EQ((std::array<int, 3>{registers[1], registers[2], registers[3]}), c.registers);
    }
    Machine machine;  // mode 5 asked for with a mode-4 choice stays mode 5
    EXPECT_EQ(set_video_mode(machine, 5, 2, 0), 0);
    EXPECT_EQ(machine.video_mode(), 5);
    EXPECT_EQ(machine.colour_select_register(), 0x20);
}

TEST(SetVideoMode, TwoColourModeDefaultsToWhite) {
    Machine machine;
    EXPECT_EQ(set_video_mode(machine, 6, 0, 0), 0);
    EXPECT_EQ(machine.video_mode(), 6);
    // Choice 0 stands for colour 7 here, while another choice, such as 14 below, goes into the
    // register unchanged.
    EXPECT_EQ(machine.colour_select_register(), 7);
    EXPECT_EQ(machine.bios_word(0x66), 7);
    EXPECT_EQ(machine.palette_registers()[1], 7);
    EXPECT_EQ(set_video_mode(machine, 6, 14, 0), 0);
    EXPECT_EQ(machine.colour_select_register(), 14);
}

TEST(SetVideoMode, UnknownModeChangesNothing) {
    Machine machine;
    set_video_mode(machine, 4, 2, 0);
    // Called after a valid mode so that there are settings to lose: the refusal must come before
    // anything is written.
    EXPECT_EQ(set_video_mode(machine, 13, 0, 0), -1);
    EXPECT_EQ(machine.video_mode(), 4);
    EXPECT_EQ(machine.colour_select_register(), 0x20);
}

}  // namespace
}  // namespace tvx
