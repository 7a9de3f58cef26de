/*
 * Supplies critical values by table or formula, depending on sample size, and grades a statistic
 * against them.
 */
#include "stats/ks_critical_values.h"

#include <cmath>

namespace tvx {

KsCriticalValues ks_critical_values(int n) {
    if (n < 0) return KsCriticalTable[0];
    if (n < static_cast<int>(KsCriticalTable.size()))
        return KsCriticalTable[static_cast<std::size_t>(n)];
    double count = static_cast<double>(n);
    double s = std::sqrt(count + std::sqrt(0.1 * count));
    // For n = 100, s is about 10.157, giving 0.134 and 0.160.
    return {1.36 / s, 1.63 / s};
}

LackOfFitVerdict lack_of_fit_verdict(double ks_statistic, const KsCriticalValues& critical) {
    // Testing crit5 first relies on it being no larger than crit1.
    if (critical.crit5 > ks_statistic) return LackOfFitVerdict::kNotSignificant;
    if (critical.crit1 > ks_statistic) return LackOfFitVerdict::kSignificant5;
    return LackOfFitVerdict::kHighlySignificant1;
}

}  // namespace tvx
