// What shows the machine to somebody and gives it keys: the terminal for a
// user, a key script for a test.
#pragma once

namespace tvx {

class Machine;

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // Show the machine and block until a key has been pushed or the keyboard
    // interrupt has been requested.
    virtual void wait_for_input(Machine& machine) = 0;
    // Show the machine and push the keys that are ready, without waiting.
    virtual void poll_input(Machine& machine) = 0;
    // Show the machine as it is now.
    virtual void present(const Machine& machine) = 0;
    virtual void tone(int hertz, int milliseconds) = 0;
    // The program waits on the clock: rest a little (a few milliseconds).
    virtual void idle(Machine& machine) { poll_input(machine); }
};

}  // namespace tvx
