// What shows the machine to somebody and gives it keys: the terminal or the
// web page for a user, a key script for a test or tolvanex-play. A front end
// only translates: its events become KeyInput for Machine::take_input, and
// the machine's rules (the interrupt dialogue, the poll throttle) do the
// rest.
#pragma once

namespace tvx {

class Machine;

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // Show the machine and block until it has taken a key, or an interrupt
    // waits to be answered (take_input gave true, or interrupt_waiting()).
    // False when the keyboard has gone for good (its terminal has closed):
    // no key will ever come.
    [[nodiscard]] virtual bool wait_for_input(Machine& machine) = 0;
    // Show the machine and hand it the input that is ready, without
    // waiting; false as above. The machine calls it at most every
    // Machine::kPollInterval.
    [[nodiscard]] virtual bool poll_input(Machine& machine) = 0;
    // Show the machine as it is now.
    virtual void present(const Machine& machine) = 0;
    virtual void tone(int hertz, int milliseconds) = 0;
    // The program waits on the clock: show the machine and rest up to
    // milliseconds, pushing the keys that come meanwhile, or less when the
    // keyboard interrupt is requested; false as above.
    [[nodiscard]] virtual bool rest(Machine& machine, int milliseconds) {
        (void)milliseconds;
        return poll_input(machine);
    }
};

}  // namespace tvx
