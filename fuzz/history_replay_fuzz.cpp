// The batch history file as outside input: the fuzzed bytes are the one
// .hst file of the directory, picked in batch mode and replayed through
// data description and entry, the summary and the menu. The answers that
// batch mode still asks from the keyboard (the moving statistics option,
// whether to list the data) follow the file's length, so that the seeds
// stay files as the program writes them and every transform still sees
// replayed values. A file without a quit line ends data entry where it
// ends, as a cut file does.
#include <string>

#include "fuzz_session.h"
#include "fuzz_target.h"

TVX_FUZZ_TARGET(history_replay) {
    std::string history(reinterpret_cast<const char*>(data), size);
    std::string moving = std::to_string(size % 4);
    std::string listing = size % 8 >= 4 ? "y" : "n";
    // B, the picked file, the default output name, a key past the quit
    // prompt; the typed description answers (a weight and a start-up value
    // take their defaults); keys for the summary, then X at the menu.
    std::string keys =
        "B{Enter}{Enter} " + moving + "{Enter}{Enter}{Enter} " + listing + "          x";
    play_session(keys, {{"fuzz.hst", history}});
    return 0;
}
