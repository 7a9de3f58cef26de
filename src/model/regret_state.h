// The regret function the user specified, and how far the analyses got.
#pragma once

namespace tvx {

struct RegretSpec {
    int type = 0;  // kind code 0-9 (RegretType), -1 when the choice was abandoned
    double target = 0.0;
    double parm1 = 1.0;
    double parm2 = 1.0;
};

struct RegretState {
    RegretSpec function;
    // 0 no regret function yet, 1 specified, 2 regret index fit done
    int regret_status = 0;
    int regrets_per_composite = 4;
    int index_fit_done = 0;
};

}  // namespace tvx
