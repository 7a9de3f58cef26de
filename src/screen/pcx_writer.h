// Saving the displayed graphics screen as a PCX picture (ZSoft Paintbrush,
// version 5, run-length encoded), with a PNG copy of it beside the file.
#pragma once

#include <string>
#include <vector>

#include "screen/pcx_codec.h"
#include "screen/png_text.h"

namespace tvx {

class Machine;

// The PCX was written but its PNG copy could not be.
inline constexpr int kPcxPngCopyFailed = -4;

// Writes base_name + ".pcx" in the current directory, replacing a file of
// that name, then base_name + ".png" with the texts in it. Returns 0; -1 when the file cannot be
// created; -2 when no output buffer can be had; -3 when the current video
// mode has no layout here (the empty file stays); the error number of a
// failed write or close (positive); or kPcxPngCopyFailed. A file that
// cannot be created or written is shown to the user through the machine; a
// partly written one stays on disk.
int save_screen_pcx(Machine& machine, const std::string& base_name,
                    const std::vector<PngText>& png_texts = {});

}  // namespace tvx
