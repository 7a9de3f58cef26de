// The regret calcs file as outside input: the fuzzed bytes are fuzz.reg,
// which Automatic Regret Calculations (A in the REGRET Analysis MENU)
// replays through the regret dialogue and the index fit. The history is
// typed first: pairs when the file's first choice is a kind that needs two
// values (5, 6, 9 or 0), single values otherwise.
#include <string>

#include "console/answers/answer_scan.h"
#include "fuzz_session.h"
#include "fuzz_target.h"

namespace {

using tvx::fuzz::kTypedPairs;
using tvx::fuzz::kTypedSingles;

bool needs_pairs(const std::string& calcs) {
    int code = -1;
    if (!tvx::scan_int(calcs.c_str(), code)) return false;
    return code == 0 || code == 5 || code == 6 || code == 9;
}

}  // namespace

TVX_FUZZ_TARGET(regret_calcs_replay) {
    std::string calcs(reinterpret_cast<const char*>(data), size);
    bool pairs = needs_pairs(calcs);
    // the output base fuzz names the .reg file read at start-up; then the
    // description, no listing, the history and Q, keys for the summary
    std::string keys = "K{Enter}fuzz{Enter} " +
                       std::string(pairs ? "2{Enter}{Enter} " : "1{Enter}{Enter}{Enter} ") + "n" +
                       (pairs ? kTypedPairs : kTypedSingles) + "q{Enter}        " +
                       // R, A; keys for the diagram, the plot and its print prompt, then out
                       "ra      r  rx";
    play_session(keys, {{"fuzz.reg", calcs}});
    return 0;
}
