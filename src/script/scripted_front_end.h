// A front end that plays a key script: one key at each key wait, none at a
// poll, and a ScriptExhausted carrying the screen when the program waits for
// a key after the script has run out, so that a test fails instead of hanging.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/front_end.h"
#include "script/key_script.h"

namespace tvx {

struct ScriptExhausted : std::runtime_error {
    explicit ScriptExhausted(const std::string& screen)
        : std::runtime_error("key script ran out while the program waits for a key; screen:\n" +
                             screen) {}
};

class ScriptedFrontEnd : public FrontEnd {
  public:
    ScriptedFrontEnd() = default;
    // Throws std::invalid_argument for a script that does not parse.
    explicit ScriptedFrontEnd(const std::string& script) { add(script); }
    void add(const std::string& script);

    bool wait_for_input(Machine& machine) override;
    bool poll_input(Machine&) override { return true; }
    void present(const Machine&) override {}
    void tone(int hertz, int milliseconds) override;
    bool rest(Machine&, int) override { return true; }

    // Called at every key wait, before the next key is given.
    void on_key_wait(std::function<void(const Machine&)> observer) {
        observer_ = std::move(observer);
    }
    std::size_t remaining() const { return events_.size() - next_; }
    int key_waits() const { return key_waits_; }
    const std::vector<int>& tones() const { return tones_; }  // hertz of each tone

  private:
    std::vector<KeyInput> events_;
    std::size_t next_ = 0;
    int key_waits_ = 0;
    std::vector<int> tones_;
    std::function<void(const Machine&)> observer_;
};

// A clock for scripted runs that moves on by one hundredth at every reading.
std::function<struct TimeOfDay()> make_stepping_clock();

}  // namespace tvx
