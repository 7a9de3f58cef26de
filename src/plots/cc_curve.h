// One cumulative curve of the capability plots, traced over the index grid:
// it advances only where its truncated level rises (and at the last grid
// point), as stair-steps or as a line through the midpoints of its steps.
// The plots that draw two curves step both tracers at every grid point in
// turn, so that the one drawn second lies on top where they meet.
#pragma once

#include <span>

#include "model/regret_fit.h"

namespace tvx {

struct Graphics;

// A probability as the plot's level: trunc(500 x p), within 0..500 for
// 0 <= p <= 1 (NaN as 0, anything beyond the frame held at its edge).
int cc_level(double probability);

enum class CurveStyle {
    kStairSteps,  // horizontal then vertical at each rise
    kMidpoints,   // one line from midpoint to midpoint
    kStraight,    // one line from level to level (the gamma fit)
};

class CcCurveTracer {
  public:
    // Starts at grid point 0 with the probability there.
    CcCurveTracer(int colour, CurveStyle style, double first);

    // Grid point i (1..400) with the probability there: draws the curve's
    // next piece when its level rises or i is the last point.
    void step(Graphics& graphics, int i, double probability);

    int level() const { return level_; }

  private:
    int colour_;
    CurveStyle style_;
    int level_;     // y of the last drawn point
    int midpoint_;  // (y + previous y) / 2
    int last_x_ = 0;
};

// A whole curve of the grid in one colour (the monitoring plot's rule).
void draw_cc_curve(Graphics& graphics, std::span<const double, kGridPoints> values, int colour,
                   bool stair_steps);

}  // namespace tvx
