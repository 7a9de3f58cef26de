// The new-data file as outside input: the fuzzed bytes are fuzz.new, which
// capability monitoring (M) replays in batch mode, without pauses, over a
// typed history that has been fitted. The file's length chooses the
// history, so that the seeds stay files as keyboard monitoring writes them:
// single values, single values under one of the three moving statistics
// (the replay then takes each line's second number), or pairs.
#include <string>

#include "fuzz_session.h"
#include "fuzz_target.h"

namespace {

struct HistoryKind {
    // values per observation, the moving statistics option with its weight
    // and start-up value, the names, a key
    const char* description;
    const char* observations;
    const char* regret;  // S and the kind with its answers, the diagram's key
    const char* notice;  // the key that the moving statistics notice waits for
};

using tvx::fuzz::kTypedPairs;
using tvx::fuzz::kTypedSingles;

// By the file's length modulo 5.
const HistoryKind kKinds[] = {
    {"10{Enter} ", kTypedSingles, "s2y10{Enter} ", ""},
    // first differences, EWMA and deviations from it, from the start-up value 10
    {"1110{Enter}{Enter} ", kTypedSingles, "s3y0{Enter} ", " "},
    {"12{Enter}10{Enter}{Enter} ", kTypedSingles, "s2y10{Enter} ", " "},
    {"13{Enter}10{Enter}{Enter} ", kTypedSingles, "s3y0{Enter} ", " "},
    {"2{Enter}{Enter} ", kTypedPairs, "s5y{Enter}{Enter} ", ""},
};

}  // namespace

TVX_FUZZ_TARGET(new_data_replay) {
    std::string new_data(reinterpret_cast<const char*>(data), size);
    const HistoryKind& kind = kKinds[size % 5];
    // set-up with the default names, the description, no listing, the
    // history and Q, keys for the summary; the regret, the index fit with
    // the offered ER and VR, keys for its P-P plot and its end, back to the
    // menu
    std::string keys = std::string("K{Enter}{Enter} ") + kind.description + "n" +
                       kind.observations + "q{Enter}        r" + kind.regret +
                       "i{Enter}{Enter}n   r" +
                       // M: raw history, batch input of fuzz.new without pauses, the
                       // diagram's key, stair-steps, a key to the plot
                       "m" + kind.notice + "rbfuzz{Enter}n {Enter} " +
                       // keys for lines of pairs that do not read, Esc out of the
                       // plot, the listing, a key, X
                       "xxxxxxxx{Esc}y x";
    play_session(keys, {{"fuzz.new", new_data}});
    return 0;
}
