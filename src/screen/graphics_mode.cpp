#include "screen/graphics_mode.h"

#include <cstdint>

#include "pc/bios_data.h"
#include "pc/machine.h"

namespace tvx {
namespace {

// What one palette choice of modes 4 and 5 sets.
struct PaletteChoice {
    int bios_palette;            // INT 10h 0Bh BH=1; -1: not called
    std::uint8_t colour_select;  // added to the background
    std::uint8_t registers[3];   // EGA/VGA palette registers 1, 2, 3
};

constexpr PaletteChoice kPaletteChoices[8] = {
    {0, 0x00, {2, 4, 6}},      // green, red, brown
    {0, 0x10, {50, 20, 62}},   // the same, intense
    {1, 0x20, {3, 5, 7}},      // cyan, magenta, white: the plots' colours
    {1, 0x30, {27, 61, 63}},   // the same, intense
    {-1, 0x00, {3, 4, 7}},     // mode 5: cyan, red, white
    {-1, 0x10, {27, 20, 63}},  // mode 5: the same, intense
    {-1, 0x00, {3, 4, 7}},     // as 4
    {-1, 0x10, {27, 20, 63}},  // as 5
};

void write_colour_select(Machine& machine, std::uint16_t port_base, std::uint8_t value) {
    machine.out_port(static_cast<std::uint16_t>(port_base + bios::kColourSelectPortOffset), value);
    // stored as a word, so the byte at 0040:0067 becomes 0
    machine.set_bios_word(bios::kColourSelect, value);
}

void set_four_colour_mode(Machine& machine, int mode, int palette, int background) {
    std::uint16_t port_base = machine.bios_word(bios::kCrtPort);
    // the choices above 3 need mode 5; mode 5 asked for stays mode 5
    machine.set_mode(palette > 3 ? 5 : mode);
    // bits 0 to 3 of the colour-select value hold the background
    auto back = static_cast<std::uint8_t>(background & 0x0F);
    machine.set_background(back);
    // a choice above 7 (or below 0) has the settings of choice 0
    const PaletteChoice& choice = kPaletteChoices[palette >= 0 && palette <= 7 ? palette : 0];
    if (choice.bios_palette >= 0) machine.set_bios_palette(choice.bios_palette);
    machine.palette_registers()[0] = back;
    for (int i = 0; i < 3; ++i)
        machine.palette_registers()[i + 1] = choice.registers[i];
    write_colour_select(machine, port_base, static_cast<std::uint8_t>(back + choice.colour_select));
}

void set_two_colour_mode(Machine& machine, int foreground) {
    std::uint16_t port_base = machine.bios_word(bios::kCrtPort);
    auto colour = static_cast<std::uint8_t>(foreground == 0 ? 7 : foreground & 0x0F);
    machine.set_mode(6);
    machine.set_bios_palette(colour);
    machine.palette_registers()[1] = colour;
    write_colour_select(machine, port_base, colour);
}

}  // namespace

int set_video_mode(Machine& machine, int mode, int palette, int background) {
    switch (mode) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 7:
            machine.set_mode(mode);  // the BIOS clears the screen; nothing else changes
            return 0;
        case 4:
        case 5:
            set_four_colour_mode(machine, mode, palette, background);
            return 0;
        case 6:
            set_two_colour_mode(machine, palette);
            return 0;
        default:
            return -1;
    }
}

}  // namespace tvx
