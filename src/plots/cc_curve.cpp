/*
 * Draws a cumulative curve piece by piece, remembering the last drawn point and comparing each new
 * level with it. The grid points must be stepped in ascending order, since each piece starts at
 * the remembered x.
 */
#include "plots/cc_curve.h"

#include <cmath>

#include "screen/lines.h"

namespace tvx {
namespace {

constexpr int kLastGridPoint = kGridPoints - 1;
constexpr double kFullLevel = 500.0;
// Levels stay within what the drawing layer's 16-bit coordinates hold.
constexpr double kLevelLimit = 32767.0;

}  // namespace

int cc_level(double probability) {
    double level = kFullLevel * probability;
    // NaN would pass both limit tests below and reach the cast to int, which is undefined for it.
    if (std::isnan(level)) return 0;
    if (level > kLevelLimit) return static_cast<int>(kLevelLimit);
    if (level < -kLevelLimit) return static_cast<int>(-kLevelLimit);
    return static_cast<int>(std::trunc(level));
}

CcCurveTracer::CcCurveTracer(int colour, CurveStyle style, double first)
    : colour_(colour), style_(style), level_(cc_level(first)), midpoint_(level_ / 2) {}

void CcCurveTracer::step(Graphics& graphics, int i, double probability) {
    int level = cc_level(probability);
    int midpoint = (level + level_) / 2;
    // A fall before the last point is neither drawn nor stored: after level 10, an 8 is skipped
    // and the next piece waits for 11 or more.
    if (level > level_ || i == kLastGridPoint) {
        switch (style_) {
            case CurveStyle::kStairSteps:
                draw_line(graphics, last_x_, level_, i, level_, colour_);
                draw_line(graphics, i, level_, i, level, colour_);
                break;
            case CurveStyle::kMidpoints:
                // Going from level 100 to 140 ends this line at height 120, and the next one
                // starts there.
                draw_line(graphics, last_x_, midpoint_, i, midpoint, colour_);
                break;
            case CurveStyle::kStraight:
                draw_line(graphics, last_x_, level_, i, level, colour_);
                break;
        }
        // The state moves only when a piece is drawn, so the next piece also spans the flat
        // stretch before its rise.
        level_ = level;
        midpoint_ = midpoint;
        last_x_ = i;
    }
}

void draw_cc_curve(Graphics& graphics, std::span<const double, kGridPoints> values, int colour,
                   bool stair_steps) {
    CcCurveTracer curve(colour, stair_steps ? CurveStyle::kStairSteps : CurveStyle::kMidpoints,
                        values[0]);
    for (int i = 1; i < kGridPoints; ++i)
        curve.step(graphics, i, values[static_cast<std::size_t>(i)]);
}

}  // namespace tvx
