#include "script/scripted_front_end.h"

#include <memory>

#include "pc/machine.h"
#include "pc/screen_text.h"

namespace tvx {

void ScriptedFrontEnd::add(const std::string& script) {
    std::string error;
    if (!parse_key_script(script, events_, error)) throw std::invalid_argument(error);
}

bool ScriptedFrontEnd::wait_for_input(Machine& machine) {
    ++key_waits_;
    if (observer_) observer_(machine);
    if (next_ >= events_.size()) throw ScriptExhausted(screen_text(machine));
    // One key at each wait, taken or not: an interrupt that the dialogue
    // ignores still was this wait's key.
    machine.take_input(events_[next_++]);
    return true;
}

void ScriptedFrontEnd::tone(int hertz, int) {
    tones_.push_back(hertz);
}

std::function<TimeOfDay()> make_stepping_clock() {
    auto hundredths = std::make_shared<long>(12L * 360000L);  // starts at noon
    // Copies of the function share one counter; the 101st reading gives 12:00:01.00.
    return [hundredths]() {
        long t = (*hundredths)++;
        return TimeOfDay{static_cast<int>(t / 360000 % 24), static_cast<int>(t / 6000 % 60),
                         static_cast<int>(t / 100 % 60), static_cast<int>(t % 100)};
    };
}

}  // namespace tvx
