#include "plots/probability_plot.h"

#include <cmath>
#include <string>

#include "pc/machine.h"
#include "pc/standard_output.h"
#include "plots/plot_print_save.h"
#include "screen/font_text.h"
#include "screen/lines.h"
#include "screen/plot_text.h"

namespace tvx {
namespace {

constexpr int kLabelColumn = 26;
constexpr int kValueRow = 18;
constexpr int kLastGridPoint = 400;
constexpr double kFullProbability = 1000.0;
// Both probabilities past this end the P-P curve.
constexpr double kCurveEnd = 0.99;
constexpr int kCrossHalfWidth = 20;
constexpr double kQqTop = 990.0;
// World coordinates stay within what the adapter's 16-bit registers hold.
constexpr double kWorldLimit = 32767.0;

// trunc(value), with NaN as 0 and anything beyond the 16-bit range held at its edge.
int world_units(double value) {
    if (std::isnan(value)) return 0;
    if (value > kWorldLimit) return static_cast<int>(kWorldLimit);
    if (value < -kWorldLimit) return static_cast<int>(-kWorldLimit);
    return static_cast<int>(std::trunc(value));
}

}  // namespace

int probability_units(double p) {
    return world_units(kFullProbability * p);
}

void write_probability_labels(Machine& machine, const ProbabilityLabels& labels, double value) {
    for (const PlotLabel& label : labels.lines)
        plot_text(machine, label.text, label.colour, kLabelColumn, label.row);
    plot_text(machine, string_printf("=%7.3lf", value), labels.value_colour, kLabelColumn,
              kValueRow);
}

void write_pp_tick_labels(PlotScreen& plot) {
    // In world units of the probability frame: beside each y tick the point
    // at x -140 and the digit at x -100, 10 below the tick; under each x
    // tick the point 40 left of it and the digit on it, at y -90.
    Graphics& graphics = plot.graphics;
    set_world_mode(graphics, true);
    const char labels[] = ".02468";
    const char point[] = {labels[0], '\0'};
    for (int i = 1; i <= 5; ++i) {
        int tick = 200 * (i - 1);
        const char digit[] = {labels[i], '\0'};
        font_text(graphics, point, kPlotCyan, -140, tick - 10);
        font_text(graphics, digit, kPlotCyan, -100, tick - 10);
        font_text(graphics, point, kPlotCyan, tick - 40, -90);
        font_text(graphics, digit, kPlotCyan, tick, -90);
    }
    set_world_mode(graphics, false);
}

std::vector<Point> pp_curve_points(std::span<const double> fitted,
                                   std::span<const double> empirical) {
    std::vector<Point> points;
    if (fitted.empty() || empirical.empty()) return points;
    std::size_t last = std::min<std::size_t>(
        {fitted.size(), empirical.size(), static_cast<std::size_t>(kLastGridPoint) + 1});
    double level = empirical[0];
    points.push_back({probability_units(fitted[0]), probability_units(empirical[0])});
    int run = 0;
    for (std::size_t j = 1; j < last; ++j) {
        if (empirical[j] == level) {
            ++run;
            continue;
        }
        // the empirical value stayed while the fit rose: draw that stretch first
        if (run > 1) points.push_back({probability_units(fitted[j - 1]), points.back().y});
        level = empirical[j];
        points.push_back({probability_units(fitted[j]), probability_units(level)});
        run = 0;
        if (empirical[j] > kCurveEnd && fitted[j] > kCurveEnd) break;
        ++run;
    }
    return points;
}

void draw_pp_curve(Graphics& graphics, std::span<const double> fitted,
                   std::span<const double> empirical) {
    std::vector<Point> points = pp_curve_points(fitted, empirical);
    if (points.empty()) return;
    move_to(graphics, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        line_to(graphics, points[i].x, points[i].y, kPlotWhite);
}

int qq_scale(std::span<const double> quantiles, std::span<const double> observed) {
    if (quantiles.empty() || observed.empty()) return 0;
    double largest = quantiles.back();
    if (observed.back() > largest) largest = observed.back();
    // an integer, not a real; all zeros (no largest value) put every cross on the origin
    if (largest == 0.0) return 0;
    return world_units(kQqTop / largest);
}

void draw_qq_crosses(Graphics& graphics, std::span<const double> quantiles,
                     std::span<const double> observed) {
    int scale = qq_scale(quantiles, observed);
    std::size_t count = std::min(quantiles.size(), observed.size());
    for (std::size_t i = 0; i < count; ++i) {
        int y = world_units(observed[i] * scale);
        int x = world_units(quantiles[i] * scale);
        draw_line(graphics, x - kCrossHalfWidth, y, x + kCrossHalfWidth, y, kPlotWhite);
        draw_line(graphics, x, y - kCrossHalfWidth, x, y + kCrossHalfWidth, kPlotWhite);
    }
}

void show_probability_plot(Session& session, SavedPlot kind, const ProbabilityLabels& labels,
                           double value, bool tick_labels, const char* default_base,
                           const std::function<void(Graphics&)>& draw_points) {
    PlotScreen plot(session);
    plot.kind = kind;
    enter_plot_screen(plot);
    pp_plot_frame(plot);
    set_world_mode(plot.graphics, false);
    write_probability_labels(plot.machine, labels, value);
    if (tick_labels) write_pp_tick_labels(plot);
    set_world_mode(plot.graphics, true);
    draw_points(plot.graphics);
    set_world_mode(plot.graphics, false);
    plot_print_prompt(plot, default_base);
}

}  // namespace tvx
