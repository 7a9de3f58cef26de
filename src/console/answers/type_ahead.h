// Keys typed ahead of a question that must not answer it.
#pragma once

#include "pc/machine.h"

namespace tvx {

// Discards every keystroke waiting, as reading them one by one while the
// keyboard says one is there would: those the machine has queued and those
// its front end has ready but not yet handed over.
void discard_pending_keys(Machine& machine);

}  // namespace tvx
