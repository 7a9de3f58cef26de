// What the three fit plots share: the probability frame with its label
// column, the P-P curve of an empirical against a fitted distribution, the
// crosses of a Q-Q plot, and the print/save ending.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "plots/plot_frame.h"

namespace tvx {

struct PlotLabel {
    int row;
    int colour;
    const char* text;
};

// The label column at text column 26: eight lines of text on rows 2 to 16,
// then the plot's value on row 18 in value_colour.
struct ProbabilityLabels {
    std::array<PlotLabel, 8> lines;
    int value_colour;
};

extern const ProbabilityLabels kPoissonPpLabels;
extern const ProbabilityLabels kCompositePpLabels;
extern const ProbabilityLabels kGammaQqLabels;

void write_probability_labels(Machine& machine, const ProbabilityLabels& labels, double value);
// The probabilities .0 to .8 beside the ticks of both axes, in the
// graphics library's font: the y labels level with their ticks, the x
// labels on one row under theirs. Leaves the world flag off.
void write_pp_tick_labels(PlotScreen& plot);

// A probability as world units of the probability frame (p x 1000, truncated).
int probability_units(double p);

// The corners of the P-P curve of E (empirical) against F (fitted), world
// units: the first is where the curve starts, the others are joined in turn.
std::vector<Point> pp_curve_points(std::span<const double> fitted,
                                   std::span<const double> empirical);
void draw_pp_curve(Graphics& graphics, std::span<const double> fitted,
                   std::span<const double> empirical);

// The common integer scale of both Q-Q axes: the larger of the two last
// (largest) values lands at about 990.
int qq_scale(std::span<const double> quantiles, std::span<const double> observed);
// A plus sign at every (quantile, observed) pair, in world units.
void draw_qq_crosses(Graphics& graphics, std::span<const double> quantiles,
                     std::span<const double> observed);

// One probability plot from start to end: frame, labels, the points that
// draw_points draws in world coordinates, and plot_print_prompt; a picture
// saved from it says it is the plot `kind`.
void show_probability_plot(Session& session, SavedPlot kind, const ProbabilityLabels& labels,
                           double value, bool tick_labels, const char* default_base,
                           const std::function<void(Graphics&)>& draw_points);

}  // namespace tvx
