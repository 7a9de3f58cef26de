#include "plots/cc_limits_plot.h"

#include "model/array_index.h"
#include "pc/standard_output.h"
#include "plots/cc_curve.h"
#include "plots/cc_plot.h"
#include "screen/lines.h"
#include "screen/plot_text.h"

namespace tvx {
namespace {

constexpr const char* kBlank = "                                        ";  // 40, from column 0
constexpr int kLastGridPoint = kGridPoints - 1;
constexpr int kTopLevel = 500;
constexpr int kNoLimit = -1;

// One limit's piece from the last rise to grid point i: along its level from
// x, then up or down to its new level when both levels exist.
void step_limit(Graphics& graphics, int& level, int next, int x, int i, int colour) {
    if (level >= 0) {
        draw_line(graphics, x, level, i, level, colour);
        if (next >= 0) draw_line(graphics, i, level, i, next, colour);
    }
    level = next;
}

// The three curves move together at the rises of the CC curve (and close at
// the last grid point); the limits computed between rises are not drawn.
void draw_curves(Graphics& graphics, const RegretFit& fit) {
    const auto& cum = fit.CumFreq;
    const auto& w = fit.cc_half_width();
    CcCurveTracer curve(kPlotWhite, CurveStyle::kStairSteps, cum[0]);
    int lower = cc_lower_level(cum[0], w[0]);
    int upper = cc_upper_level(cum[0], w[0]);
    int x = 0;
    for (int i = 1; i < kGridPoints; ++i) {
        bool rises = cc_level(cum[index_cast(i)]) > curve.level() || i == kLastGridPoint;
        curve.step(graphics, i, cum[index_cast(i)]);
        if (!rises) continue;
        step_limit(graphics, lower, cc_lower_level(cum[index_cast(i)], w[index_cast(i)]), x, i,
                   kPlotMagenta);
        step_limit(graphics, upper, cc_upper_level(cum[index_cast(i)], w[index_cast(i)]), x, i,
                   kPlotCyan);
        x = i;
    }
}

// A limit with three decimals, or -1.00 (and a limit of exactly 0) with two.
std::string lower_box(double value) {
    return value > 0.0 ? string_printf("Lo =%5.3lf   ", value)
                       : string_printf("Lo =%5.2lf   ", value);
}
std::string upper_box(double value) {
    return value > 0.0 ? string_printf("Up =%5.3lf   ", value)
                       : string_printf("Up =%5.2lf   ", value);
}

void write_value_boxes(Machine& machine, const RegretFit& fit, int x) {
    double cum = fit.CumFreq[index_cast(x)];
    CcLimitValues limits = cc_limit_values(cum, fit.cc_half_width()[index_cast(x)]);
    plot_text(machine, string_printf("Idx =%4.2lf   ", x * 0.01), kPlotCyan, 0, 1);
    plot_text(machine, string_printf("CC =%5.3lf   ", cum), kPlotWhite, 10, 1);
    plot_text(machine, lower_box(limits.lower), kPlotMagenta, 20, 1);
    plot_text(machine, upper_box(limits.upper), kPlotCyan, 30, 1);
}

}  // namespace

CcLimitValues cc_limit_values(double cum, double half_width) {
    CcLimitValues limits{cum - half_width, half_width + cum};
    if (half_width == 0.0 || limits.lower < 0.0) limits.lower = -1.0;
    if (half_width == 0.0 || limits.upper > 1.0) limits.upper = -1.0;
    return limits;
}

int cc_lower_level(double cum, double half_width) {
    if (half_width == 0.0) return kNoLimit;
    int level = cc_level(cum - half_width);
    return level < 0 ? kNoLimit : level;
}

int cc_upper_level(double cum, double half_width) {
    if (half_width == 0.0) return kNoLimit;
    int level = cc_level(half_width + cum);
    return level > kTopLevel ? kNoLimit : level;
}

void cc_limits_plot(Session& session) {
    PlotScreen plot(session);
    plot.kind = SavedPlot::kLimits;
    enter_plot_screen(plot);
    cc_plot_frame(plot);
    draw_curves(plot.graphics, session.fit);

    CcPlotKeys keys = capability_plot_keys(session, kCcLimitsPlotTitle, kBlank, 0);
    const RegretFit& fit = session.fit;
    keys.value_boxes = [&fit](PlotScreen& screen, int x) {
        write_value_boxes(screen.machine, fit, x);
    };
    plot_key_loop(plot, keys);
}

}  // namespace tvx
