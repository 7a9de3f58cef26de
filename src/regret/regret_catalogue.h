// The ten kinds of regret function: their codes, names and the number of
// values each observation must carry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/regret_state.h"

namespace tvx {

struct RegretKind {
    RegretType type;
    std::string_view name;          // eight capitals, as in the output file
    std::string_view diagram_name;  // as the diagram screen titles it
    std::string_view menu_label;    // as the REGRET Function MENU lists it
    int values_per_obs;             // 2 when the kind reads both variables
};

// Indexed by kind code.
inline constexpr std::array<RegretKind, 10> kRegretCatalogue = {{
    // x1 = equivalent nonconformances of a lot, x2 = its expectancy
    {RegretType::NONCEXPT, "NONCEXPT", "NONCEXPT", "NONCONFORM/EXPTANCY", 2},
    // goal posts: parm1 = lower bound, parm2 = upper bound
    {RegretType::ATTRIBUT, "ATTRIBUT", "ATTRIBUT", "GOAL-POSTS", 1},
    {RegretType::QUADRATC, "QUADRATC", "QUADRATC", "QUADRATIC", 1},
    {RegretType::ABSVALUE, "ABSVALUE", "ABSVALUE", "ABSVALUE", 1},
    // parm1 = side of zero regret: -1 left, +1 right
    {RegretType::ONESIDED, "ONESIDED", "ONESIDED", "1-SIDED QUADRATIC", 1},
    // x1 = demand, x2 = inventory; parm1 = excess cost, parm2 = shortage cost
    {RegretType::BILINEAR, "BILINEAR", "BILINEAR", "BILINEAR", 2},
    // x1 = observed maximum, x2 = observed minimum
    {RegretType::ENDPOINT, "ENDPOINT", "ENDPOINT (quadratic)", "END-POINT QUADRATIC", 2},
    // parm1 = half-width, the deviation whose regret is 0.5
    {RegretType::LOGISTIC, "LOGISTIC", "LOGISTIC", "LOGISTIC", 1},
    {RegretType::INVTNORM, "INVTNORM", "INVTNORM", "INVERTED NORMAL", 1},
    // x1 = observed maximum, x2 = observed minimum; no parameters
    {RegretType::RANGEMAX, "RANGEMAX", "RANGEMAX (linear)", "RANGEMAX", 2},
}};

// The catalogue row of a kind, or nullptr for NONE.
constexpr const RegretKind* find_regret_kind(RegretType type) {
    int code = regret_code(type);
    if (code < 0 || code >= static_cast<int>(kRegretCatalogue.size())) return nullptr;
    return &kRegretCatalogue[static_cast<std::size_t>(code)];
}

}  // namespace tvx
