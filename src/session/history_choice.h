// The batch history file the user picks from the current directory.
#pragma once

#include <string>

#include "state/session.h"

namespace tvx {

struct HistoryChoice {
    // The picked base name, "ESCKEY" (Esc) or "notfound" (no history file).
    std::string base;
    // The name of the picked file as the directory holds it (so that a picked
    // ALPHA.HST opens ALPHA.HST); empty when nothing was picked.
    std::string file_name;

    // Esc, told from a picked file that happens to be called ESCKEY.HST.
    bool escaped() const { return file_name.empty() && base == "ESCKEY"; }
    // The base that the session's other files take: the picked file's own,
    // in its own case (run1.hst gives run1, since case tells files apart
    // here), or base when nothing was picked ("notfound").
    std::string own_base() const;
};

HistoryChoice choose_history_file(Session& session);

}  // namespace tvx
