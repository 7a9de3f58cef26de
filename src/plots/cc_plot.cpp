/*
 * Draws the empirical cumulative curve and a fitted one on the capability frame, then answers keys
 * until the user leaves. cc_plot sets up the screen, draw_curves fills in the gamma values when
 * that fit is chosen and traces both curves, and plot_key_loop takes over the finished picture.
 * The curves must be complete before that loop starts, because it saves the screen as its clean
 * copy at once. The value boxes read the session's fit arrays afresh at each call.
 */
#include "plots/cc_plot.h"

#include "model/array_index.h"
#include "pc/standard_output.h"
#include "plots/cc_curve.h"
#include "screen/plot_text.h"
#include "stats/gamma_cdf.h"

namespace tvx {
namespace {

constexpr const char* kBlank = "                                      ";  // 38, from column 1

// Both curves step at every grid point, the empirical one first, so that
// the fitted curve lies on top where they meet.
void draw_curves(Graphics& graphics, RegretFit& fit, const PlotState& flags) {
    bool gamma = flags.cc_gamma_fit;
    CurveStyle style = flags.cc_stair_steps ? CurveStyle::kStairSteps : CurveStyle::kMidpoints;
    // the gamma CDF is written over the Poisson, where the value boxes read it
    RegretFit::GridArray& fitted_cdf = gamma ? fit.cc_gamma_cdf() : fit.PoissonFit;
    // The loop starts at grid point 1 and the tracer below takes its starting value when it is
    // built, so point 0 has to be set before both.
    if (gamma) fitted_cdf[0] = 0.0;
    CcCurveTracer empirical(kPlotWhite, style, fit.CumFreq[0]);
    CcCurveTracer fitted(kPlotMagenta, gamma ? CurveStyle::kStraight : style, fitted_cdf[0]);
    for (int i = 1; i < kGridPoints; ++i) {
        if (gamma) fitted_cdf[index_cast(i)] = gamma_fit_at(fit.equiv_expectancy, i);
        empirical.step(graphics, i, fit.CumFreq[index_cast(i)]);
        fitted.step(graphics, i, fitted_cdf[index_cast(i)]);
    }
}

// x counts hundredths of the index, so 125 shows 1.25.
void write_value_boxes(Machine& machine, const RegretFit& fit, int x) {
    plot_text(machine, string_printf("Index =%4.2lf   ", x * 0.01), kPlotCyan, 2, 1);
    plot_text(machine, string_printf("Cum =%5.3lf   ", fit.CumFreq[index_cast(x)]), kPlotWhite, 16,
              1);
    // The Cum text is 13 characters long and covers columns 16 to 28, so its last padding space
    // falls on the first column of Fit; Fit has to be written after it.
    plot_text(machine, string_printf("Fit =%5.3lf   ", fit.PoissonFit[index_cast(x)]), kPlotMagenta,
              28, 1);
}

}  // namespace

// The caller still has to set value_boxes; left_for_next stays empty, so no key is passed on past
// the loop.
CcPlotKeys capability_plot_keys(Session& session, const char* title, const char* blank,
                                int blank_column) {
    ScreenBuffers& buffers = plot_buffers(session);
    CcPlotKeys keys;
    keys.title = title;
    keys.blank = blank;
    keys.blank_column = blank_column;
    keys.clean = &buffers.PlotBackup;
    keys.annotated = &buffers.AnnotatedBackup;
    return keys;
}

void cc_plot(Session& session) {
    PlotScreen plot(session);
    plot.kind = SavedPlot::kCapability;
    plot.curves = [&session] {
        const PlotState& state = session.plot_state;
        return std::string(state.cc_stair_steps ? kStairStepsWord : kMidpointsWord) + " " +
               std::string(state.cc_gamma_fit ? kGammaWord : kPoissonWord);
    };
    enter_plot_screen(plot);
    cc_plot_frame(plot);
    draw_curves(plot.graphics, session.fit, session.plot_state);

    CcPlotKeys keys = capability_plot_keys(session, kCcPlotTitle, kBlank, 1);
    const RegretFit& fit = session.fit;
    keys.value_boxes = [&fit](PlotScreen& screen, int x) {
        write_value_boxes(screen.machine, fit, x);
    };
    plot_key_loop(plot, keys);
}

}  // namespace tvx
