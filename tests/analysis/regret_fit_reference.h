// An independent reckoning of the regret index fit, straight from its
// formulas (plain sums, the Poisson CDF from Boost.Math), and the checks of the
// output file records against it, number by number: each number within half
// a unit of its last printed decimal, each record's text exactly as its
// format prints the numbers it holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/poisson.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace tvx::testing {

struct ReferenceRow {
    int j;
    double obs, cum, fit;
};

struct ReferenceFit {
    double mean = 0.0, variance = 0.0, observed_ee = 999.9999;
    double er = 1.0, vr = 1.0, ee = 1.0;
    double ks = 0.0, crit5 = 0.0, crit1 = 0.0;
    std::string verdict;             // the output file's line, without its "\n"
    std::vector<ReferenceRow> rows;  // the file listing
};

inline double reference_poisson_cdf(int count, double mean) {
    double p = boost::math::cdf(boost::math::poisson_distribution<double>(mean), count);
    return p > 1.0 ? 1.0 : p;
}

// Critical values of the sizes the tests use: the one-sample
// Kolmogorov-Smirnov table of Miller (1956, JASA 51) as reprinted in the
// usual statistical tables up to 40, and the asymptotic 1.36 / s and
// 1.63 / s above.
inline void reference_critical_values(int n, double& crit5, double& crit1) {
    static const std::map<int, std::pair<double, double>> table = {
        {1, {0.975, 0.995}},  {2, {0.842, 0.929}},  {3, {0.708, 0.829}}, {4, {0.624, 0.734}},
        {5, {0.563, 0.669}},  {6, {0.519, 0.617}},  {8, {0.454, 0.542}}, {10, {0.409, 0.489}},
        {12, {0.375, 0.449}}, {25, {0.264, 0.317}}, {40, {0.210, 0.252}}};
    if (n > 40) {
        double s = std::sqrt(n + std::sqrt(0.1 * n));
        crit5 = 1.36 / s;
        crit1 = 1.63 / s;
        return;
    }
    auto row = table.find(n);
    if (row == table.end()) {
        ADD_FAILURE() << "no reference critical values for n = " << n;
        return;
    }
    crit5 = row->second.first;
    crit1 = row->second.second;
}

// The Poisson test with mean ref.ee of n values placed in grid cells (a
// cell outside 0..400 counts nowhere).
inline void reference_test_cells(ReferenceFit& ref, const std::vector<double>& cells, int n) {
    const int points = 401;
    const double ee = ref.ee;
    // beyond 100 several terms share a grid step, which this reckoning ignores
    EXPECT_LE(ee, 100.0);
    std::vector<int> count(points, 0);
    for (double cell : cells)
        if (cell >= 0.0 && cell < points) ++count[static_cast<std::size_t>(cell)];
    std::vector<double> obs(points), cum(points), fit(points);
    // Which rows are listed depends on exact equality of neighbouring values,
    // so it follows the fit as the system sums it, term by term; the values
    // come from Boost.Math. Near 1 the two part: a running sum still moves
    // in its last bits where the exact CDF has already rounded to 1.
    std::vector<double> summed(points);
    double term = std::exp(-ee);
    int last_count = 0;  // the largest Poisson count whose jump point is reached
    for (int j = 0; j < points; ++j) {
        obs[j] = count[j] / static_cast<double>(n);
        cum[j] = (j == 0 ? 0.0 : cum[j - 1]) + obs[j];
        double added = j == 0 ? term : 0.0;
        if (j > 0 && std::trunc((last_count + 1) / ee * 100.0) <= j) {
            ++last_count;
            term = term * ee / last_count;
            added = term;
        }
        summed[j] = std::min(1.0, (j == 0 ? 0.0 : summed[j - 1]) + added);
        if (summed[j] == 1.0) term = 0.0;
        fit[j] = reference_poisson_cdf(last_count, ee);
        ref.ks = std::max(ref.ks, std::fabs(cum[j] - fit[j]));
    }
    for (int j = 0; j < points; ++j) {
        bool changes = j == 0 || j == points - 1 || cum[j] != cum[j - 1] || cum[j] != cum[j + 1] ||
                       summed[j] != summed[j - 1] || summed[j] != summed[j + 1];
        if (changes) ref.rows.push_back({j, obs[j], cum[j], fit[j]});
    }
    reference_critical_values(n, ref.crit5, ref.crit1);
    if (ref.crit5 > ref.ks) {
        ref.verdict = "Distribution is not significantly different from the fitted Poisson.";
    } else if (ref.crit1 > ref.ks) {
        ref.verdict = "Lack-of-Fit is Significant, 5% Critical Level.";
    } else {
        ref.verdict = "Lack-of-Fit is Highly Significant, 1% Critical Level.";
    }
}

// The Poisson test of index values measured in units where EE is their mean.
inline void reference_test(ReferenceFit& ref, const std::vector<double>& index) {
    std::vector<double> cells;
    for (double value : index)
        cells.push_back(std::trunc(100.0 * value / ref.ee));
    reference_test_cells(ref, cells, static_cast<int>(index.size()));
}

inline void reference_observed(ReferenceFit& ref, const std::vector<double>& regrets) {
    double n = static_cast<double>(regrets.size()), sum = 0.0, squares = 0.0;
    for (double r : regrets)
        sum += r;
    ref.mean = sum / n;
    for (double r : regrets)
        squares += (r - ref.mean) * (r - ref.mean);
    ref.variance = regrets.size() > 1 ? squares / (n - 1.0) : 0.0;
    ref.observed_ee = ref.variance > 0.0 ? ref.mean * ref.mean / ref.variance : 999.9999;
}

// A fit of kinds 1 to 9 with objectives er and vr.
inline ReferenceFit reference_fit(const std::vector<double>& regrets, double er, double vr) {
    ReferenceFit ref;
    reference_observed(ref, regrets);
    ref.er = er;
    ref.vr = vr;
    ref.ee = er * er / vr;
    std::vector<double> index;
    for (double r : regrets)
        index.push_back(r * (ref.ee / er));
    reference_test(ref, index);
    return ref;
}

// NONCEXPT: the nonconformances are the index, EE their mean.
inline ReferenceFit reference_direct(const std::vector<double>& nonconformances) {
    ReferenceFit ref;
    reference_observed(ref, nonconformances);
    ref.ee = ref.mean;
    reference_test(ref, nonconformances);
    return ref;
}

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Checks one record against its printf format and the expected numbers.
inline void expect_record(const std::string& line, const char* format,
                          std::initializer_list<double> expected) {
    // The scan of the format, and the unit of each number's last decimal.
    std::string scan;
    std::vector<double> units;
    for (const char* f = format; *f != '\0'; ++f) {
        if (f[0] == '%' && f[1] == '%') {
            scan += "%%";
            ++f;
        } else if (f[0] == '%') {
            int precision = 6;
            for (++f; *f != 'f'; ++f)
                if (*f == '.') precision = static_cast<int>(std::strtol(f + 1, nullptr, 10));
            scan += "%lf";
            units.push_back(std::pow(10.0, -precision));
        } else {
            scan += *f;
        }
    }
    // room for every number a record holds; a longer format is a fault of the test
    double read[5] = {};
    ASSERT_LE(units.size(), std::size(read)) << "format with too many numbers: " << format;
    int numbers =
        std::sscanf(line.c_str(), scan.c_str(), &read[0], &read[1], &read[2], &read[3], &read[4]);
    ASSERT_EQ(numbers, static_cast<int>(expected.size())) << "record: " << line;
    char printed[256];
    std::snprintf(printed, sizeof printed, format, read[0], read[1], read[2], read[3], read[4]);
    EXPECT_EQ(line, printed) << "record laid out unlike " << format;
    int i = 0;
    for (double value : expected) {
        // half a unit, and what reading the printed digits back may add for a large number
        double tolerance = units[i] / 2 + 1e-9 + std::fabs(value) * 1e-15;
        EXPECT_NEAR(read[i], value, tolerance) << "number " << i + 1 << " of: " << line;
        ++i;
    }
}

// The records of one rescaling iteration from lines[at]; returns the line after them.
inline std::size_t expect_iteration_records(const std::vector<std::string>& lines, std::size_t at,
                                            const ReferenceFit& ref) {
    if (lines.size() < at + 6) {
        ADD_FAILURE() << "the iteration's records are missing";
        return lines.size();
    }
    expect_record(lines[at], "Kolmogorov-Smirnov Statistic = %9.5lf", {ref.ks});
    expect_record(lines[at + 1], "5%% Critical Value = %5.2lf; 1%% Critical Value = %5.2lf",
                  {ref.crit5, ref.crit1});
    EXPECT_EQ(lines[at + 2], ref.verdict);
    expect_record(lines[at + 3], "EXPREGRET objective = %9.4lf ...observed = %9.4lf",
                  {ref.er, ref.mean});
    expect_record(lines[at + 4], "VARREGRET objective = %9.4lf ...observed = %9.4lf",
                  {ref.vr, ref.variance});
    expect_record(lines[at + 5], "EQUIV.EXPECTANCY  = %9.4lf ...observed = %9.4lf",
                  {ref.ee, ref.observed_ee});
    return at + 6;
}

// The rows of a grid listing from lines[at], then its closing empty line;
// returns the line after that.
inline std::size_t expect_grid_rows(const std::vector<std::string>& lines, std::size_t at,
                                    const std::vector<ReferenceRow>& rows) {
    if (lines.size() < at + rows.size() + 1) {
        ADD_FAILURE() << "the listing is shorter than " << rows.size() << " rows";
        return lines.size();
    }
    for (const ReferenceRow& row : rows) {
        SCOPED_TRACE("grid row " + std::to_string(row.j));
        expect_record(lines[at++], "%5.2lf %9.5lf %9.5lf %9.5lf",
                      {row.j * 0.01, row.obs, row.cum, row.fit});
    }
    EXPECT_EQ(lines[at], "") << "the listing ends with an empty line";
    return at + 1;
}

// The closing listing from lines[at]; returns the line after its final "\n".
inline std::size_t expect_listing_records(const std::vector<std::string>& lines, std::size_t at,
                                          const ReferenceFit& ref) {
    if (lines.size() < at + 2) {
        ADD_FAILURE() << "the listing is missing";
        return lines.size();
    }
    EXPECT_EQ(lines[at], "Lack-of-Fit to a Poisson...");
    EXPECT_EQ(lines[at + 1], "Index,  ObsFreq,  CumFreq, and Poisson Fit...");
    return expect_grid_rows(lines, at + 2, ref.rows);
}

}  // namespace tvx::testing
