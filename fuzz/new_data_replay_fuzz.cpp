// The new-data file as outside input: the fuzzed bytes are fuzz.new, which
// capability monitoring replays in batch mode, without pauses, over a
// history whose regret index fit is done. The history is set directly
// rather than typed, so that each input costs little more than the
// monitoring itself. The file's length chooses the history, so that the
// seeds stay files as keyboard monitoring writes them: single values,
// single values under one of the three moving statistics (the replay then
// takes each line's second number), or pairs. Most lengths get a quit line
// added at the end, and one length in eight is replayed as it stands, to
// its end.
#include <string>

#include "analysis/capability_screens.h"
#include "analysis/regret_index_fit.h"
#include "fuzz_session.h"
#include "fuzz_target.h"
#include "pc/machine.h"
#include "session/session_flow.h"
#include "state/session.h"

namespace {

struct HistoryKind {
    int moving_option;
    bool pairs;
    tvx::RegretSpec function;
    const char* notice;  // the key that the moving statistics notice waits for
};

// By the file's length modulo 5: the moving statistics start from 10.
const HistoryKind kKinds[] = {
    {0, false, {tvx::RegretType::QUADRATC, 10.0, 1.0, 1.0}, ""},
    {1, false, {tvx::RegretType::ABSVALUE, 0.0, 1.0, 1.0}, " "},
    {2, false, {tvx::RegretType::QUADRATC, 10.0, 1.0, 1.0}, " "},
    {3, false, {tvx::RegretType::ABSVALUE, 0.0, 1.0, 1.0}, " "},
    {0, true, {tvx::RegretType::BILINEAR, 0.0, 1.0, 1.0}, ""},
};

}  // namespace

TVX_FUZZ_TARGET(new_data_replay) {
    std::string new_data(reinterpret_cast<const char*>(data), size);
    const HistoryKind& kind = kKinds[size % 5];
    if ((size / 5) % 8 != 7) new_data += "\nq";
    // the index fit with the offered ER and VR and keys for its P-P plot;
    // then monitoring: raw history, batch input of fuzz.new without pauses,
    // the diagram's key, stair-steps, a key to the plot, keys for lines of
    // pairs that do not read, Esc out of the plot, the listing and a key
    std::string keys = std::string("{Enter}{Enter}n{Esc}{Esc}{Space}") + kind.notice +
                       "rbfuzz{Enter}n {Enter} xxxxxxxx{Esc}y ";
    tvx::fuzz::play_on_machine(keys, {{"fuzz.new", new_data}}, [&kind](tvx::Machine& machine) {
        tvx::Session session(machine);
        tvx::start_up(session);
        tvx::open_parameter_window(session);
        session.console.files.output_stream = machine.open_file("tolvanex.out", "w");
        tvx::reset_analysis_state(session);
        tvx::fuzz::set_history(session.history, kind.moving_option, kind.pairs);
        session.regret.function = kind.function;
        session.regret.progress = tvx::RegretProgress::kSpecified;
        tvx::regret_index_fit(session);
        tvx::capability_monitoring(session);
    });
    return 0;
}
