// The regret calcs file as outside input: the fuzzed bytes are fuzz.reg,
// which Automatic Regret Calculations (A in the REGRET Analysis MENU)
// replays through the regret dialogue and the index fit, recording the
// answers in fuzz.xxx as the dialogue reads them. The history is set
// directly rather than typed, so that each input costs little more than
// the replay itself: pairs when the file's first choice is a kind that
// needs two values (5, 6, 9 or 0), single values otherwise.
#include <string>

#include "analysis/automatic_regret_calcs.h"
#include "console/answers/answer_scan.h"
#include "fuzz_session.h"
#include "fuzz_target.h"
#include "pc/machine.h"
#include "session/session_flow.h"
#include "state/session.h"

namespace {

bool needs_pairs(const std::string& calcs) {
    int code = -1;
    if (!tvx::scan_int(calcs.c_str(), code)) return false;
    return code == 0 || code == 5 || code == 6 || code == 9;
}

}  // namespace

TVX_FUZZ_TARGET(regret_calcs_replay) {
    std::string calcs(reinterpret_cast<const char*>(data), size);
    bool pairs = needs_pairs(calcs);
    // keys for the diagram, the plot and its print prompt, and the end of the fit
    std::string keys = "        ";
    tvx::fuzz::play_on_machine(keys, {{"fuzz.reg", calcs}}, [pairs](tvx::Machine& machine) {
        tvx::Session session(machine);
        tvx::start_up(session);
        tvx::open_parameter_window(session);
        tvx::SessionFiles& files = session.console.files;
        files.output_stream = machine.open_file("fuzz.out", "w");
        files.regret_in = machine.open_file("fuzz.reg", "r");
        files.regret_out = machine.open_file("fuzz.xxx", "w");
        tvx::reset_analysis_state(session);
        tvx::fuzz::set_history(session.history, 0, pairs);
        tvx::automatic_regret_calcs(session);
    });
    return 0;
}
