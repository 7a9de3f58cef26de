// Key scripts as outside input: the fuzzed bytes are a key script (text and
// named keys in braces, as tolvanex-play reads them) played as a whole
// session in a directory that holds a history file to replay and a regret
// calcs file to repeat, so that batch mode and Automatic Regret
// Calculations can be reached.
#include <string>

#include "fuzz_session.h"
#include "fuzz_target.h"

namespace {

// Long scripts only repeat what short ones reach, more slowly.
constexpr std::size_t kLongestScript = 4096;

const char* const kHistory =
    "1        ...Number of Data Values per Observation\n"
    "   alpha ...Name of Variable Number ONE\n"
    "  9.50\n 10.00\n 10.50\n 11.00\n  9.00\n 12.00\n  8.75\n 10.25\nq";
const char* const kRegretCalcs = "2\n 10.0000\n  1.0000\n  1.0000\n";

}  // namespace

TVX_FUZZ_TARGET(key_script_session) {
    if (size > kLongestScript) return 0;
    std::string script(reinterpret_cast<const char*>(data), size);
    play_session(
        script,
        {{"alpha.hst", kHistory}, {"tolvanex.reg", kRegretCalcs}, {"alpha.reg", kRegretCalcs}});
    return 0;
}
