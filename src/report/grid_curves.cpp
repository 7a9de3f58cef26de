/*
 * Turns the text listings of the output file into curves of 401 numbers, and works out which
 * curves and expectancy each section found in force. fill_grid does the first for both kinds of
 * listing. curves_in_force does the second by walking the sections in order, carrying one state
 * that index fits and gamma fits change.
 */
#include "report/grid_curves.h"

#include <cmath>
#include <cstdlib>

#include "stats/poisson_cumulative.h"

namespace tvx {
namespace {

constexpr std::size_t kPoints = 401;

// The grid point of an index as the listings print it ("1.04"); -1 when it
// is none.
int grid_point(const std::string& index) {
    double value = number_of(index);
    if (!(value >= 0.0 && value <= 4.0)) return -1;
    // Rounds because the product may fall just short: 0.29 x 100 comes to 28.999999999999996,
    // which a plain cast would make 28.
    return static_cast<int>(std::lround(value * 100.0));
}

// Holds each row's value up to the next row: rows at 0.00, 0.50 and 4.00 fill elements 0-49,
// 50-399 and 400. Indexes that do not rise strictly, or cannot be read, give an empty curve.
template <typename Row>
GridCurve fill_grid(const std::vector<Row>& rows, std::string Row::*index,
                    std::string Row::*column) {
    GridCurve curve;
    if (rows.empty() || rows.front().*index != "0.00" || rows.back().*index != "4.00") return curve;
    curve.assign(kPoints, 0.0);
    int from = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int at = grid_point(rows[r].*index);
        int next = r + 1 < rows.size() ? grid_point(rows[r + 1].*index) : static_cast<int>(kPoints);
        if (at < from || next <= at) return {};
        double value = number_of(rows[r].*column);
        for (int j = at; j < next; ++j)
            curve[static_cast<std::size_t>(j)] = value;
        from = next;
    }
    return curve;
}

}  // namespace

double number_of(const std::string& text) {
    if (text.empty()) return std::nan("");
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Accepts the text only when strtod used all of it, so "1.2x" gives NaN.
    return end == text.c_str() + text.size() ? value : std::nan("");
}

GridCurve grid_curve(const std::vector<GridRow>& rows, std::string GridRow::*column) {
    return fill_grid(rows, &GridRow::index, column);
}

GridCurve new_data_curve(const std::vector<FrequencyRow>& rows) {
    return fill_grid(rows, &FrequencyRow::index, &FrequencyRow::new_cumf);
}

std::vector<CurvesInForce> curves_in_force(const SessionOutput& output) {
    std::vector<CurvesInForce> curves;
    CurvesInForce now;
    now.unknown = "no regret index fit came before it in the output file";
    GridCurve obs_freq;
    for (std::size_t k = 0; k < output.sections.size(); ++k) {
        // Stored before the section's own record is read, so entry k holds what the sections
        // before k left.
        curves.push_back(now);
        const AnalysisRecord& record = output.sections[k].record;
        if (const auto* fit = std::get_if<IndexFitRecord>(&record)) {
            now = {};
            now.fit_section = now.ee_section = k;
            now.ee = fit->iterations.empty() ? "" : fit->iterations.back().ee;
            if (!fit->completed) {
                now.unknown = "the regret index fit before it was left before its listing";
                continue;
            }
            now.cum_freq = grid_curve(fit->listing, &GridRow::cum_freq);
            now.poisson_fit = grid_curve(fit->listing, &GridRow::fit);
            obs_freq = grid_curve(fit->listing, &GridRow::obs_freq);
        } else if (const auto* gamma = std::get_if<GammaFitRecord>(&record)) {
            // A fit that stops at its first iteration, or goes back to it from
            // the second, leaves the EE it started from: ER x ER / VR, the
            // index fit's own.
            bool first_kept = gamma->iteration_count == "1" ||
                              (gamma->iteration_count == "2" && !gamma->iterations.empty() &&
                               gamma->final_ee == gamma->iterations.front().ee);
            // The expectancy is unchanged, so the Poisson curve read from the listing stays.
            if (first_kept && now.ee_section == now.fit_section && !now.ee.empty() &&
                gamma->final_ee == now.ee)
                continue;
            now.ee = gamma->final_ee;
            now.ee_section = k;
            // Cleared first, so that a failure below leaves no curve belonging to the old
            // expectancy.
            now.poisson_fit.clear();
            double ee = number_of(gamma->final_ee);
            if (obs_freq.size() != kPoints || !(ee > 0.0) || !std::isfinite(ee)) continue;
            GridArray observed{}, cum{}, fitted{};
            for (std::size_t j = 0; j < kPoints; ++j)
                observed[j] = obs_freq[j];
            if (build_cumulative_arrays(observed, ee, cum, fitted).refused) continue;
            now.poisson_fit.assign(fitted.begin(), fitted.end());
        }
    }
    return curves;
}

}  // namespace tvx
