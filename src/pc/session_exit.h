// Ending the program from deep inside a screen (a quit prompt, X, Esc in the
// interrupt dialogue, a keyboard that has gone): thrown up to the program's entry, which restores
// the terminal, closes the files and returns the status. Tests catch it to run many sessions in one
// process.
#pragma once

namespace tvx {

struct SessionExit {
    int status = 0;
};

}  // namespace tvx
