// Switching the display between the 80-column text mode and the CGA
// graphics modes of the plots, with the palette and background they use.
#pragma once

namespace tvx {

class Machine;

// Sets a video mode through the BIOS and records it as the machine's current
// mode. For the CGA graphics modes the palette choice and background also
// reach the colour-select register, the BIOS data word at 0040:0066 and the
// EGA/VGA palette registers 0 to 3. Returns 0, or -1 (nothing changed) for a
// mode other than 0 to 7.
int set_video_mode(Machine& machine, int mode, int palette, int background);

}  // namespace tvx
