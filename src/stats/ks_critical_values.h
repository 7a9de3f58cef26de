// Kolmogorov-Smirnov critical values at the 5% and 1% levels, and the verdict
// a statistic earns against them.
#pragma once

#include <array>

namespace tvx {

struct KsCriticalValues {
    double crit5;
    double crit1;
};

// Rows for n = 0 to 40; row 0 only fills the place of n = 0.
inline constexpr std::array<KsCriticalValues, 41> KsCriticalTable = {{
    {1.0, 1.0},     {0.975, 0.995}, {0.842, 0.929}, {0.708, 0.829}, {0.624, 0.734}, {0.563, 0.669},
    {0.519, 0.617}, {0.483, 0.576}, {0.454, 0.542}, {0.430, 0.513}, {0.409, 0.489}, {0.391, 0.468},
    {0.375, 0.449}, {0.361, 0.432}, {0.349, 0.418}, {0.338, 0.404}, {0.327, 0.392}, {0.318, 0.381},
    {0.309, 0.371}, {0.301, 0.361}, {0.294, 0.352}, {0.287, 0.344}, {0.281, 0.337}, {0.275, 0.330},
    {0.269, 0.323}, {0.264, 0.317}, {0.259, 0.311}, {0.254, 0.305}, {0.250, 0.300}, {0.246, 0.295},
    {0.242, 0.290}, {0.238, 0.285}, {0.234, 0.281}, {0.231, 0.277}, {0.227, 0.273}, {0.224, 0.269},
    {0.221, 0.265}, {0.218, 0.262}, {0.215, 0.258}, {0.213, 0.255}, {0.210, 0.252},
}};

// The table row for n up to 40 (n below 0 reads row 0); from 41 on the
// asymptotic values 1.36 / s and 1.63 / s, s = sqrt(n + sqrt(0.1 * n)).
KsCriticalValues ks_critical_values(int n);

enum class LackOfFitVerdict {
    kNotSignificant,
    kSignificant5,        // at the 5% level
    kHighlySignificant1,  // at the 1% level
};

// A statistic equal to a critical value counts as reaching it.
LackOfFitVerdict lack_of_fit_verdict(double ks_statistic, const KsCriticalValues& critical);

}  // namespace tvx
