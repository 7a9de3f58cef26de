// The REGRET Function MENU: the choice of a regret kind and its parameters,
// from the keyboard or replayed from the regret calcs file, each answer
// recorded in the regret calcs file being written.
#pragma once

#include "model/session.h"

namespace tvx {

// Runs the menu until one kind's step completes; leaves the choice in the
// session's RegretSpec and sets regret_status to 1.
void regret_function_menu(Session& session);

// The menu code of one answer: -1 to abandon, code_in_force for an empty
// keyboard answer, else the integer at its start (-1 when that is not 0-9).
int regret_menu_code(const char* answer, bool from_keyboard, int code_in_force);

}  // namespace tvx
