// The new-data file of capability monitoring: its name asked, then the file
// opened to replay a batch of new data or created to save the values typed,
// each with its fallback.
#pragma once

#include "console/windows/window_layer.h"
#include "state/session.h"

namespace tvx {

enum class NewDataInput { kKeyboard, kBatch };

// Asks for the file's name in window and opens it for the input chosen,
// making it the input source (batch) or the new-data stream (keyboard).
// Returns the input that monitoring then uses: a batch file that cannot be
// read falls back to the keyboard.
NewDataInput open_new_data_file(Session& session, TextWindow* window, NewDataInput chosen);

}  // namespace tvx
