/*
 * Turns an analysis record of the session's output into an SVG drawing and a caption. section_plot
 * picks the drawing function by the type of record that section k holds; that function reads its
 * numbers from the record's text, builds lists of points and hands them to an SvgPlot with axes,
 * styles and legend words. The capability and monitoring plots also draw on what earlier sections
 * left, passed in as CurvesInForce, and on the answers in PlotChoices. Nothing is kept between
 * calls. Where the numbers do not suffice, the svg stays empty and the caption says why.
 */
#include "report/analysis_plots.h"

#include <algorithm>
#include <cmath>

#include "pc/standard_output.h"
#include "report/section_numbers.h"
#include "report/svg_plot.h"
#include "stats/gamma_cdf.h"

namespace tvx {
namespace {

constexpr double kCurveEnd = 0.99;  // both probabilities past it end the P-P curve

// Black is the observed side and magenta what it is held against. In monitoring_plot the history
// takes kEmpirical, even when smoothed, and the new data take kFitted.
const SvgStyle kEmpirical{kSvgBlack, 1.6, ""};
const SvgStyle kFitted{kSvgMagenta, 1.6, ""};
const SvgStyle kDiagonal{kSvgMagenta, 1.0, "5 3"};

SvgAxis probability_axis(std::string title) {
    return {0.0, 1.0, 0.2, "%.1f", std::move(title)};
}

// Spans the listings' grid of 401 points, so that element j of a curve belongs at x = j / 100.
SvgAxis index_axis() {
    return {0.0, 4.0, 0.5, "%.1f", "regret index (1.0 = the equivalent expectancy EE)"};
}

std::string section_reference(std::size_t k) {
    return "section " + std::to_string(section_number(k));
}

// The P-P curve as the session's plot walks it: from grid point to grid
// point where the empirical value changes, with the stretch over which it
// stayed while the fit rose, up to where both pass 0.99.
std::vector<SvgPoint> pp_points(const GridCurve& fitted, const GridCurve& empirical) {
    std::vector<SvgPoint> points;
    double level = empirical[0];
    points.push_back({fitted[0], empirical[0]});
    // Counts the grid points spent at the present level. After a rise it restarts at 1, the rise
    // itself counted; the first level starts at 0 and so needs two repeats before its stretch is
    // drawn.
    int run = 0;
    for (std::size_t j = 1; j < empirical.size(); ++j) {
        if (empirical[j] == level) {
            ++run;
            continue;
        }
        // The curve runs level to the last fitted value before the rise, then goes to the new
        // point. With rises at j = 50 and 53, run is 3 on reaching 53, so the point at fitted[52]
        // is added at the old level before the one at fitted[53]. Rises at neighbouring points
        // give run 1 and no extra point.
        if (run > 1) points.push_back({fitted[j - 1], points.back().second});
        level = empirical[j];
        points.push_back({fitted[j], level});
        run = 0;
        // Tested after the push, so the first rise with both values past 0.99 is still drawn.
        if (empirical[j] > kCurveEnd && fitted[j] > kCurveEnd) break;
        ++run;
    }
    return points;
}

SectionPlot pp_plot(const std::vector<GridRow>& listing, const std::string& id,
                    const std::string& what, const std::string& fit_name) {
    GridCurve empirical = grid_curve(listing, &GridRow::cum_freq);
    GridCurve fitted = grid_curve(listing, &GridRow::fit);
    // grid_curve returns an empty curve for a listing that fails its grid checks, and pp_points
    // reads element 0 of both curves.
    if (empirical.empty() || fitted.empty())
        return {"", "No plot: the listing does not hold the grid from 0.00 to 4.00."};
    SvgPlot plot("P-P plot of " + what, probability_axis("fitted " + fit_name + " probability"),
                 probability_axis("observed cumulative frequency"));
    plot.add_curve({pp_points(fitted, empirical)}, kEmpirical,
                   "observed against fitted, grid point by grid point");
    plot.add_curve({{{0.0, 0.0}, {1.0, 1.0}}}, kDiagonal, "45-degree line: a perfect fit");
    return {plot.svg(id), "P-P plot of " + what +
                              ": each grid point of the listing below, as the session's plot "
                              "draws it, up to where both probabilities pass 0.99."};
}

// A step of the axis's numbers that gives at most eight of them.
SvgAxis value_axis(double largest, std::string title) {
    // 1, 2, 2.5 or 5 times a power of ten
    double power = std::pow(10.0, std::floor(std::log10(largest / 8)));
    // Stays in force when none of the four multiples is coarse enough: for largest = 50 the power
    // is 1 and 50 / 5 is still 10, so the step is 10.
    double step = 10 * power;
    for (double times : {1.0, 2.0, 2.5, 5.0}) {
        // The multiples rise, so the first that fits is the finest. For largest = 3, 3 / 8 = 0.375
        // gives a power of 0.1; the quotients are 30, 15, 12 and 6, and the step becomes 0.5.
        if (largest / (times * power) <= 8) {
            step = times * power;
            break;
        }
    }
    // The axis ends on a whole number of steps. Taking off 1e-9 keeps a quotient such as
    // 5.0000000001, a remainder of rounding, from adding an empty sixth step.
    double top = std::max(step, std::ceil(largest / step - 1e-9) * step);
    const char* digits = step >= 1 ? "%.0f" : step >= 0.1 && step != 0.25 ? "%.1f" : "%.2f";
    if (step < 0.01 || step >= 1e6) digits = "%.3g";
    return {0.0, top, step, digits, std::move(title)};
}

SectionPlot qq_plot(const GammaFitRecord& gamma, const std::string& id) {
    std::vector<SvgPoint> points;
    double largest = 0.0;
    for (const OrderRow& row : gamma.listing) {
        double q = number_of(row.quantile), o = number_of(row.observed);
        // number_of gives NaN for text it cannot read in full. Such a row is left out, and the
        // caption counts only the crosses drawn.
        if (!std::isfinite(q) || !std::isfinite(o)) continue;
        points.push_back({q, o});
        largest = std::max({largest, q, o});
    }
    if (points.empty()) return {"", "No plot: the listing holds no order statistics."};
    // all of them 0: the session's plot puts every cross on the origin
    if (!(largest > 0.0)) largest = 1.0;
    // Both axes are built from the same largest value, so they share one scale and the diagonal
    // ends in the far corner. value_axis takes a logarithm of it, so it has to be above 0 by now.
    SvgAxis x = value_axis(largest, "gamma quantile at EE = " + gamma.final_ee);
    SvgAxis y = value_axis(largest, "observed regret index (ordered)");
    SvgPlot plot("Q-Q plot of the regret index against gamma quantiles", x, y);
    plot.add_crosses(points, {kSvgBlack, 1.0, ""},
                     "each observation: ordered index against gamma quantile");
    plot.add_curve({{{0.0, 0.0}, {x.to, x.to}}}, kDiagonal, "45-degree line: a perfect fit");
    return {plot.svg(id), "Q-Q plot of the " + std::to_string(points.size()) +
                              " ordered regret indexes against the gamma quantiles at the "
                              "final EE, from the listing below."};
}

// A curve as a line through the points where it changes.
std::vector<SvgPoint> grid_polyline(const GridCurve& curve) {
    std::vector<SvgPoint> points{{0.0, curve[0]}};
    // The last point is kept even where the curve has gone flat, so that the line reaches 400 x
    // 0.01 = 4.00.
    for (std::size_t j = 1; j < curve.size(); ++j)
        if (curve[j] != curve[j - 1] || j + 1 == curve.size())
            points.push_back({static_cast<double>(j) * 0.01, curve[j]});
    return points;
}

std::vector<SvgPoint> drawn(const GridCurve& curve, bool stair_steps) {
    return stair_steps ? grid_steps(curve) : grid_midpoints(curve);
}

std::string drawing_note(const PlotChoices& choices, const char* defaults) {
    // The text below starts with a space because it is appended to a finished caption sentence.
    if (choices.known) return "";
    return std::string(" Drawn with the answers' defaults (") + defaults +
           "): the output file does not record how the session drew it, and no picture saved "
           "from it says.";
}

SectionPlot capability_plot(const CurvesInForce& curves, const PlotChoices& choices,
                            const std::string& id) {
    if (curves.cum_freq.empty())
        return {"", "No plot: " +
                        (curves.unknown.empty()
                             ? std::string("the curves it drew are not in the output file")
                             : curves.unknown) +
                        "."};
    SvgPlot plot("Cumulative capability curves", index_axis(),
                 probability_axis("cumulative fraction of the history"));
    plot.add_curve({drawn(curves.cum_freq, choices.stair_steps)}, kEmpirical,
                   "empirical CC curve (CumFreq of " + section_reference(curves.fit_section) + ")");
    std::string fitted_note;
    double ee = number_of(curves.ee);
    // The gamma curve needs a positive, finite shape. Without one the choice falls through to the
    // Poisson curve, if there is one, and otherwise to a note in the caption.
    if (choices.gamma_fit && ee > 0.0 && std::isfinite(ee)) {
        GridCurve gamma(curves.cum_freq.size());
        // Starts at 1: element 0 keeps the 0 it was created with, which is the gamma CDF at index
        // 0.
        for (std::size_t i = 1; i < gamma.size(); ++i)
            gamma[i] = gamma_fit_at(ee, static_cast<int>(i));
        plot.add_curve({grid_polyline(gamma)}, kFitted, "gamma CDF of shape EE = " + curves.ee);
    } else if (!curves.poisson_fit.empty()) {
        std::string ee_text = curves.ee.empty() ? "" : " at EE = " + curves.ee;
        plot.add_curve(
            {drawn(curves.poisson_fit, choices.stair_steps)}, kFitted,
            "fitted Poisson CDF" + ee_text + " (" + section_reference(curves.ee_section) + ")");
    } else {
        fitted_note = " The fitted curve is not drawn: the expectancy in force, " + curves.ee +
                      " as the output file writes it, gives no distribution to draw.";
    }
    return {plot.svg(id),
            "The CC curve of the regret index against the fitted distribution, as the session's "
            "plot shows them." +
                fitted_note + drawing_note(choices, "stair-steps, the Poisson fit")};
}

// The limits' listing as the session's plot draws it: all three curves step
// together where the CC curve rises, and a limit is drawn only where the
// listing gives one (-1.000 standing for none).
SectionPlot limits_plot(const LimitsRecord& limits, const std::string& id) {
    struct Row {
        double x, cc, low, up;
    };
    std::vector<Row> rows;
    for (const LimitRow& r : limits.rows)
        rows.push_back(
            {number_of(r.index), number_of(r.cum_freq), number_of(r.low95), number_of(r.upr95)});
    if (rows.empty()) return {"", "No plot: the listing holds no rows."};
    // Carries the last row's values to the right end of the axis, and gives the loops below a
    // rows[k + 1] to read for that row.
    rows.push_back({4.0, rows.back().cc, rows.back().low, rows.back().up});
    // False for the listing's -1.000 and also for NaN, so an unreadable limit is left out like an
    // absent one.
    auto defined = [](double v) { return v >= 0.0; };
    std::vector<SvgPoint> cc;
    std::vector<std::vector<SvgPoint>> low, up;
    // Cuts one limit into separate pieces, so that no line bridges a gap. For values -1, 0.10,
    // 0.20, -1 at 0.40, 0.50, 0.60, 0.70 it makes one piece: (0.50, 0.10), (0.60, 0.10), (0.60,
    // 0.20), (0.70, 0.20).
    auto limit = [&](std::vector<std::vector<SvgPoint>>& pieces, double Row::*value) {
        bool joined = false;
        for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
            double here = rows[k].*value, next = rows[k + 1].*value;
            if (!defined(here)) {
                joined = false;
                continue;
            }
            if (!joined) pieces.push_back({{rows[k].x, here}});
            pieces.back().push_back({rows[k + 1].x, here});
            // Only a defined next value gets the upright stroke; otherwise the piece ends here and
            // the next defined row opens a new one.
            joined = defined(next);
            if (joined) pieces.back().push_back({rows[k + 1].x, next});
        }
    };
    // Each row gives its level at its own index and again at the next row's, so neighbouring pairs
    // meet in an upright line.
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
        cc.push_back({rows[k].x, rows[k].cc});
        cc.push_back({rows[k + 1].x, rows[k].cc});
    }
    cc.push_back({4.0, rows.back().cc});
    limit(low, &Row::low);
    limit(up, &Row::up);
    SvgPlot plot("CC curve with its confidence limits", index_axis(),
                 probability_axis("cumulative fraction of the history"));
    plot.add_curve({cc}, kEmpirical, "CC curve (cumfreq)");
    plot.add_curve(low, {kSvgMagenta, 1.4, "6 3"}, "lower 95% limit (low95)");
    plot.add_curve(up, {kSvgCyan, 1.4, "2 2"}, "upper 95% limit (upr95)");
    return {plot.svg(id),
            "The CC curve with its 95% confidence limits, from the listing below, as the "
            "session's plot draws them: a limit where the listing gives one."};
}

SectionPlot monitoring_plot(const MonitoringRecord& monitoring, const CurvesInForce& curves,
                            const PlotChoices& choices, const std::string& id) {
    GridCurve fresh = new_data_curve(monitoring.frequencies);
    // The smoothed history is the fitted curve in force, which a gamma fit may have replaced or
    // left empty, while the raw one comes from the index fit's listing.
    const GridCurve& history = choices.smoothed ? curves.poisson_fit : curves.cum_freq;
    if (fresh.empty()) return {"", "No plot: the frequencies do not cover the grid."};
    SvgPlot plot("Capability monitoring", index_axis(), probability_axis("cumulative fraction"));
    std::string note;
    // A missing history does not stop the plot: the new data are drawn alone and the caption gives
    // the reason.
    if (!history.empty()) {
        plot.add_curve({drawn(history, choices.stair_steps)}, kEmpirical,
                       choices.smoothed ? "history, smoothed: the fitted Poisson CDF"
                                        : "history, raw: the empirical CC curve (" +
                                              section_reference(curves.fit_section) + ")");
    } else if (choices.smoothed) {
        note = " The history curve, the fitted Poisson at EE = " + curves.ee +
               ", is not drawn: the output file does not give it.";
    } else {
        note = " The history curve is not drawn: " +
               (curves.unknown.empty() ? std::string("the output file does not hold it")
                                       : curves.unknown) +
               ".";
    }
    plot.add_curve({drawn(fresh, choices.stair_steps)}, kFitted,
                   "new data (NewCumf), " + std::to_string(monitoring.rows.size()) + " values");
    return {plot.svg(id), "The new data's cumulative curve over the history's." + note +
                              drawing_note(choices, "raw history, stair-steps")};
}

}  // namespace

// k must be a valid position in output.sections, and curves the entry that curves_in_force gives
// for the same k; neither is checked here. A record of a type not tested below gets an empty svg
// and an empty caption.
SectionPlot section_plot(const SessionOutput& output, std::size_t k, const CurvesInForce& curves,
                         const PlotChoices& choices, const std::string& id) {
    const AnalysisRecord& record = output.sections[k].record;
    if (const auto* fit = std::get_if<IndexFitRecord>(&record)) {
        if (!fit->completed) return {"", "No plot: the fit was left before its listing."};
        std::string ee = fit->iterations.empty() ? "" : " at EE = " + fit->iterations.back().ee;
        return pp_plot(fit->listing, id, "the regret index against the Poisson" + ee, "Poisson");
    }
    if (const auto* composite = std::get_if<CompositeFitRecord>(&record))
        return pp_plot(composite->listing, id,
                       "the composite index against the Poisson at the composite expectancy " +
                           composite->expectancy,
                       "Poisson");
    if (const auto* gamma = std::get_if<GammaFitRecord>(&record)) return qq_plot(*gamma, id);
    if (std::holds_alternative<CapabilityRecord>(record))
        return capability_plot(curves, choices, id);
    if (const auto* limits = std::get_if<LimitsRecord>(&record)) return limits_plot(*limits, id);
    if (const auto* monitoring = std::get_if<MonitoringRecord>(&record))
        return monitoring_plot(*monitoring, curves, choices, id);
    return {};
}

}  // namespace tvx
