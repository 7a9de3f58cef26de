// The regret function the user specified, and how far the analyses got.
#pragma once

#include <cstdint>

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

// The code a kind is typed, shown and written as.
constexpr int regret_code(RegretType type) {
    return static_cast<int>(type);
}

// The kind of a code 0-9; NONE for any other code.
constexpr RegretType regret_type_of_code(long code) {
    if (code < 0 || code > 9) return RegretType::NONE;
    return static_cast<RegretType>(code);
}

struct RegretSpec {
    RegretType type = RegretType::NONCEXPT;
    double target = 0.0;
    double parm1 = 1.0;
    double parm2 = 1.0;
};

// How far the regret work has come: no function yet, a function specified
// (also an abandoned one), or the regret index fit done for it.
enum class RegretProgress { kNone, kSpecified, kFitted };

struct RegretState {
    RegretSpec function;
    RegretProgress progress = RegretProgress::kNone;
    int regrets_per_composite = 4;
    // The regret index fit has completed since the data were entered; choosing
    // the regret function again does not clear it.
    bool index_fit_done = false;

    // A regret function other than the abandoned choice is in force: the
    // regret index fit may run.
    bool function_specified() const {
        return progress != RegretProgress::kNone && function.type != RegretType::NONE;
    }
    // The regret index fit has completed for the regret function in force:
    // the capability analyses may run.
    bool index_fit_exists() const { return progress == RegretProgress::kFitted; }
    // ...and for a real regret function: the gamma fit may run.
    bool fitted_function() const { return index_fit_exists() && function.type != RegretType::NONE; }
};

}  // namespace tvx
