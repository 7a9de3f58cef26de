// The web page as a front end: the machine's screen goes to the frame
// painter (and as text beside the canvas), keys come from the page's queue,
// the program suspends (Asyncify) while it waits for one.
#pragma once

#include <string>

#include "pc/front_end.h"
#include "web/frame_painter.h"

namespace tvx {

class WebFrontEnd : public FrontEnd {
  public:
    explicit WebFrontEnd(FramePainter& painter) : painter_(painter) {}

    bool wait_for_input(Machine& machine) override;
    bool poll_input(Machine& machine) override;
    void present(const Machine& machine) override;
    void tone(int hertz, int milliseconds) override;
    bool rest(Machine& machine, int milliseconds) override;

  private:
    // Hands the page's keys to the machine; true when one ends a key wait.
    bool take_keys(Machine& machine);
    // The screen to the painter and as text, before the page runs.
    void show(const Machine& machine);

    double last_yield_ = 0;
    FramePainter& painter_;
    std::string text_, plot_text_;
};

}  // namespace tvx
