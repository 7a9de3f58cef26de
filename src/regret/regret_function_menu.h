// The REGRET Function MENU: the choice of a regret kind and its parameters,
// from the keyboard or replayed from the regret calcs file, each answer
// recorded in the regret calcs file being written.
#pragma once

#include "state/session.h"

namespace tvx {

// Runs the menu until one kind's step completes; leaves the choice in the
// session's RegretSpec, and the regret work at "specified".
void regret_function_menu(Session& session);

// The kind one answer chooses: NONE to abandon, in_force for an empty
// keyboard answer, else the kind of the integer at its start (NONE when
// that is not 0-9).
RegretType regret_menu_choice(const char* answer, bool from_keyboard, RegretType in_force);

}  // namespace tvx
