// The ten kinds of regret function: their codes, names and the number of
// values each observation must carry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tvx {

// Kind codes as the user types them; NONE is an abandoned choice.
enum class RegretType : std::int16_t {
    NONE = -1,
    NONCEXPT = 0,
    ATTRIBUT = 1,
    QUADRATC = 2,
    ABSVALUE = 3,
    ONESIDED = 4,
    BILINEAR = 5,
    ENDPOINT = 6,
    LOGISTIC = 7,
    INVTNORM = 8,
    RANGEMAX = 9,
};

struct RegretKind {
    RegretType type;
    int code;
    std::string_view name;          // eight capitals, as in the output file
    std::string_view diagram_name;  // as the diagram screen titles it
    std::string_view menu_label;    // as the REGRET Function MENU lists it
    int values_per_obs;             // 2 when the kind reads both variables
};

// Indexed by kind code.
inline constexpr std::array<RegretKind, 10> kRegretCatalogue = {{
    // x1 = equivalent nonconformances of a lot, x2 = its expectancy
    {RegretType::NONCEXPT, 0, "NONCEXPT", "NONCEXPT", "NONCONFORM/EXPTANCY", 2},
    // goal posts: parm1 = lower bound, parm2 = upper bound
    {RegretType::ATTRIBUT, 1, "ATTRIBUT", "ATTRIBUT", "GOAL-POSTS", 1},
    {RegretType::QUADRATC, 2, "QUADRATC", "QUADRATC", "QUADRATIC", 1},
    {RegretType::ABSVALUE, 3, "ABSVALUE", "ABSVALUE", "ABSVALUE", 1},
    // parm1 = side of zero regret: -1 left, +1 right
    {RegretType::ONESIDED, 4, "ONESIDED", "ONESIDED", "1-SIDED QUADRATIC", 1},
    // x1 = demand, x2 = inventory; parm1 = excess cost, parm2 = shortage cost
    {RegretType::BILINEAR, 5, "BILINEAR", "BILINEAR", "BILINEAR", 2},
    // x1 = observed maximum, x2 = observed minimum
    {RegretType::ENDPOINT, 6, "ENDPOINT", "ENDPOINT (quadratic)", "END-POINT QUADRATIC", 2},
    // parm1 = half-width, the deviation whose regret is 0.5
    {RegretType::LOGISTIC, 7, "LOGISTIC", "LOGISTIC", "LOGISTIC", 1},
    {RegretType::INVTNORM, 8, "INVTNORM", "INVTNORM", "INVERTED NORMAL", 1},
    // x1 = observed maximum, x2 = observed minimum; no parameters
    {RegretType::RANGEMAX, 9, "RANGEMAX", "RANGEMAX (linear)", "RANGEMAX", 2},
}};

// The catalogue row of a kind code, or nullptr for a code outside 0-9.
constexpr const RegretKind* find_regret_kind(int code) {
    if (code < 0 || code >= static_cast<int>(kRegretCatalogue.size())) return nullptr;
    return &kRegretCatalogue[static_cast<std::size_t>(code)];
}

constexpr int regret_code(RegretType type) {
    return static_cast<int>(type);
}

}  // namespace tvx
