// An independent reckoning of the capability curves from the regret index
// of each observation, in plain loops: the share of observations at or
// below each grid value, the Poisson CDF of the counts reached there
// (Boost.Math's poisson_distribution), the gamma CDF of shape EE and mean 1
// (Boost.Math's gamma_distribution) and the 95% half-widths; and the
// readers of the plots' value boxes.
#pragma once

#include <gtest/gtest.h>

#include <boost/math/distributions/gamma.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "fit_fixtures.h"
#include "model/plot_state.h"
#include "regret_fit_reference.h"
#include "support/session_rig.h"

namespace tvx::testing {

// The regret index of every observation as the fit leaves it: noncf (the
// index times EE), exptc, and the EE it was binned with.
struct ReferenceIndex {
    std::vector<double> noncf, exptc;
    double ee = 1.0;
};

// NONCEXPT: the counts and expectancies themselves, EE the mean count; the
// other kinds: the regrets rescaled with objectives er and vr (a NaN vr:
// the VR offered for er, which keeps the observed spread).
inline ReferenceIndex reference_index(const RegretSpec& function, const std::vector<float>& var1,
                                      const std::vector<float>& var2, double er, double vr) {
    ReferenceIndex index;
    if (function.type == RegretType::NONCEXPT) {
        double sum = 0.0;
        for (std::size_t i = 0; i < var1.size(); ++i) {
            index.noncf.push_back(var1[i]);
            index.exptc.push_back(var2[i]);
            sum += var1[i];
        }
        index.ee = sum / static_cast<double>(var1.size());
        return index;
    }
    std::vector<double> regrets = regrets_of(function, var1, var2);
    ReferenceFit observed = reference_fit(regrets, 1.0, 1.0);
    if (std::isnan(vr)) vr = (er / observed.mean) * (er / observed.mean) * observed.variance;
    index.ee = er * er / vr;
    for (double r : regrets) {
        index.noncf.push_back(r * (index.ee / er));
        index.exptc.push_back(index.ee);
    }
    return index;
}

struct CapabilityReference {
    double ee = 1.0;
    int n = 0;
    std::vector<int> at_or_below;  // observations in cells 0..x, for every grid point x
    std::vector<double> cum, poisson, gamma, half_width;
};

// index_units: the regret index times EE (noncf) of each observation,
// binned with bin_ee (the EE of the fit that binned them); ee: the EE in
// force for the fitted curves.
inline CapabilityReference reference_capability(const std::vector<double>& index_units,
                                                double bin_ee, double ee) {
    CapabilityReference ref;
    ref.ee = ee;
    ref.n = static_cast<int>(index_units.size());
    std::vector<int> count(401, 0);
    for (double v : index_units) {
        double cell = std::trunc(100.0 * v / bin_ee);
        if (cell >= 0.0 && cell <= 400.0) ++count[static_cast<std::size_t>(cell)];
    }
    EXPECT_LE(ee, 100.0) << "one Poisson term per grid step is not reckoned here";
    int below = 0, last_count = 0;
    for (int x = 0; x <= 400; ++x) {
        below += count[static_cast<std::size_t>(x)];
        ref.at_or_below.push_back(below);
        double cum = static_cast<double>(below) / ref.n;
        ref.cum.push_back(cum);
        while (std::trunc((last_count + 1) / ee * 100.0) <= x)
            ++last_count;
        ref.poisson.push_back(reference_poisson_cdf(last_count, ee));
        ref.gamma.push_back(
            x == 0 ? 0.0
                   : boost::math::cdf(boost::math::gamma_distribution<double>(ee, 1.0 / ee),
                                      x * 0.01));
        ref.half_width.push_back(
            cum < 0.05 || cum > 0.95 ? 0.0 : 2.91 * std::sqrt(cum * (1.0 - cum) / ref.n));
    }
    return ref;
}

// The lower and upper limits as listed and shown, -1 where missing.
inline double reference_lower(const CapabilityReference& ref, int x) {
    double w = ref.half_width[static_cast<std::size_t>(x)];
    double low = ref.cum[static_cast<std::size_t>(x)] - w;
    return w == 0.0 || low < 0.0 ? -1.0 : low;
}
inline double reference_upper(const CapabilityReference& ref, int x) {
    double w = ref.half_width[static_cast<std::size_t>(x)];
    double up = ref.cum[static_cast<std::size_t>(x)] + w;
    return w == 0.0 || up > 1.0 ? -1.0 : up;
}

// One value box of row 1 as the page shows it, checked against its format
// and value; width: the cells the box shows of its text.
inline void expect_box(const Page& page, int column, int width, int colour, const char* format,
                       double value) {
    expect_record(cells_text(page, column, 1, width, colour), format, {value});
}

// The cursor's grid point on a page whose first box reads "<label>d.dd",
// -1 on a page without it.
inline int cursor_at(const Page& page, int column, const std::string& label) {
    std::string box = cells_text(page, column, 1, static_cast<int>(label.size()) + 4, kPlotCyan);
    if (box.compare(0, label.size(), label) != 0) return -1;
    double index = 0.0;
    if (std::sscanf(box.c_str() + label.size(), "%lf", &index) != 1) return -1;
    return static_cast<int>(std::lround(index * 100.0));
}

// What a capability plot showed from shot `first` on: its page as first
// drawn, and every stop of the value cursor with the page there.
struct PlotShots {
    const Page* drawn = nullptr;
    std::vector<std::pair<int, const Page*>> stops;
};
inline PlotShots plot_shots(const std::vector<Shot>& shots, std::size_t first, int box_column,
                            const std::string& label) {
    PlotShots plot;
    for (std::size_t s = first; s < shots.size(); ++s) {
        if (shots[s].mode != 4) continue;
        if (plot.drawn == nullptr) plot.drawn = &shots[s].page;
        int x = cursor_at(shots[s].page, box_column, label);
        if (x >= 0) plot.stops.emplace_back(x, &shots[s].page);
    }
    return plot;
}

}  // namespace tvx::testing
