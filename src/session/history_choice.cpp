/*
 * Presets the base to HST, lets the picker fill in both strings, and derives from them the base
 * for the session's other files.
 */
#include "session/history_choice.h"

#include "console/files/file_names.h"
#include "console/picker/file_picker.h"

namespace tvx {

HistoryChoice choose_history_file(Session& session) {
    HistoryChoice choice;
    choice.base = "HST";
    pick_history_file(session.console, choice.base, choice.file_name);
    return choice;
}

std::string HistoryChoice::own_base() const {
    return file_name.empty() ? base : cut_to_base(file_name);
}

}  // namespace tvx
