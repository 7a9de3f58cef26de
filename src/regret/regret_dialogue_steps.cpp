/*
 * Carries out one chosen regret kind as a short dialogue in the work window, driven by a table
 * that joins each kind to its description lines and to a function that asks for its parameters.
 * run_regret_step finds the row, prints it, turns the choice away when the kind needs pairs and
 * the history holds single values, asks for confirmation and only then calls the row's function.
 * Those functions write straight into session.regret.function, where parm1 and parm2 change
 * meaning with the kind. A false result sends the caller back to its menu, and values already
 * entered stay in place.
 */
#include "regret/regret_dialogue_steps.h"

#include "console/answers/line_input.h"
#include "console/windows/window_layer.h"
#include "regret/regret_catalogue.h"

namespace tvx {
namespace {

// What a step asks once the choice is confirmed; false when the answers are
// refused and the menu must be shown again.
using AskParameters = bool (*)(Session&);

// One row of the dialogue table. step_for finds it by type, so the rows may stand in any order,
// but a second row for the same type would never be reached.
struct RegretStep {
    RegretType type;
    const char* description[4];  // unused lines are null
    AskParameters ask_parameters;
};

TextWindow* work(Session& session) {
    return session.console.work_window;
}

// A number prompt of the dialogue, in its window.
void ask_parameter(Session& session, const char* prompt, double& value) {
    ask_number(session.console, work(session), prompt, value);
}

bool ask_bounds(Session& session) {
    Console& console = session.console;
    RegretSpec& function = session.regret.function;
    ask_parameter(session, "\n\tEnter LOWER Bound   [%8.3lf] : ", function.parm1);
    ask_parameter(session, "\n\tEnter UPPER Bound   [%8.3lf] : ", function.parm2);
    // Equal bounds pass: the interval is then a single value. With 5 and 3 entered the step is
    // refused, yet both stay in function and are handed to the prompts if the kind is chosen
    // again.
    if (function.parm2 < function.parm1) {
        console.windows.win_printf(work(session),
                                   "\n\tLower Bound must not exceed Upper Bound...re-try");
        // Waits for a key so that the message can be read before the menu comes back on top.
        console.windows.read_key();
        return false;
    }
    return true;
}

bool ask_target(Session& session) {
    ask_parameter(session, "\n\tEnter TARGET Value  [%8.3lf] : ", session.regret.function.target);
    return true;
}

// The direction is offered as -1 whatever it was before.
bool ask_target_and_direction(Session& session) {
    Console& console = session.console;
    RegretSpec& function = session.regret.function;
    function.parm1 = -1.0;
    ask_parameter(session, "\n\tEnter TARGET Value  [%8.3lf] : ", function.target);
    console.windows.win_printf(work(session), "\n\tSpecify -/+ direction of ZERO regret...");
    // evaluate_regret looks only at the sign of parm1: below zero charges values above the target,
    // above zero charges values below it, and exactly 0 gives no regret on either side.
    ask_parameter(session, "\n\tLEFT=-1; RIGHT=+1   [%8.3lf] : ", function.parm1);
    return true;
}

// parm1 is charged where x1 is below x2 and parm2 where it is above. With slopes 2 and 5, a demand
// of 10 against an inventory of 14 costs 4 * 2 = 8. The signs of the slopes are not checked.
bool ask_slopes(Session& session) {
    RegretSpec& function = session.regret.function;
    ask_parameter(session, "\n\tEXCESS Inventory Regret/Unit [%8.3lf] : ", function.parm1);
    ask_parameter(session, "\n\tInventory SHORTAGE Regret/Unit [%8.3lf] : ", function.parm2);
    return true;
}

// A half-width of 0 is taken: the evaluation then gives the limits of the
// curve (0 on the target, 1 elsewhere).
bool ask_target_and_half_width(Session& session) {
    RegretSpec& function = session.regret.function;
    ask_parameter(session, "\n\tEnter TARGET Value   [%8.3lf] : ", function.target);
    ask_parameter(session, "\n\tEnter HALF-WIDTH     [%8.3lf] : ", function.parm1);
    return true;
}

// The regret of this kind is |x1 - x2| and does not read the target; the zero replaces one left by
// an earlier kind.
bool set_zero_target(Session& session) {
    session.regret.function.target = 0.0;
    return true;
}

// For the kind entered as direct values, evaluate_regret returns x1 unchanged, so there is no
// parameter to set.
bool ask_nothing(Session&) {
    return true;
}

// The true result matters here: it ends the menu loop, with NONE in force.
bool abandon(Session& session) {
    session.regret.function.type = RegretType::NONE;
    return true;
}

constexpr RegretStep kSteps[] = {
    {RegretType::ATTRIBUT,
     {"\n\tAttributes Regret: 1 outside an interval...", "\n\t0 inside that interval..."},
     ask_bounds},
    {RegretType::QUADRATC,
     {"\n\tQuadratic Regret: square of deviation from target..."},
     ask_target},
    {RegretType::ABSVALUE,
     {"\n\tAbsolute Value Regret: proportional to | deviation | from target..."},
     ask_target},
    {RegretType::ONESIDED,
     {"\n\tOne-Sided Quadratic Regret: target at boundary..."},
     ask_target_and_direction},
    {RegretType::BILINEAR,
     {"\n\tBiLinear Regret: perishable product management...",
      "\n\tTWO inputs required: demand and inventory...",
      "\n\t1st slope for excess inventory/over-production...",
      "\n\t2nd slope for inventory shortage/under-production..."},
     ask_slopes},
    {RegretType::ENDPOINT,
     {"\n\tEnd-Point Quadratic Regret: for fixed sample size...",
      "\n\tTWO inputs required: observed maximum and minimum...",
      "\n\tSquared deviation of minimum from target, plus",
      "\n\tSquared deviation of maximum from target..."},
     ask_target},
    {RegretType::LOGISTIC,
     {"\n\tBounded Maximum Regret: ...as deviation from target",
      "\n\tincreases, regret approaches horizontal asymptote of ONE."},
     ask_target_and_half_width},
    {RegretType::INVTNORM,
     {"\n\tInverted Normal Regret: ...as deviation from target",
      "\n\tincreases, regret approaches horizontal asymptote of ONE."},
     ask_target_and_half_width},
    {RegretType::RANGEMAX,
     {"\n\tRange (Linear) Regret: for a fixed sample size...",
      "\n\tTWO inputs required: observed Maximum and Minimum...",
      "\n\tRANGE = Maximum minus Minimum.", "\n\tImplicit target at ZERO..."},
     set_zero_target},
    {RegretType::NONCEXPT,
     {"\n\tUnspecified Regret: ...Direct Input of TWO values...",
      "\n\tEquivalent Nonconformances and Equivalent Expectancy..."},
     ask_nothing},
};

// Every code outside 0-9, the abandon among them.
constexpr RegretStep kTerminate = {
    RegretType::NONE, {"\n\tThis choice terminates regret specification!"}, abandon};

// The reference is to a table of static storage, so it stays valid after the call.
const RegretStep& step_for(RegretType type) {
    for (const RegretStep& step : kSteps)
        if (step.type == type) return step;
    return kTerminate;
}

}  // namespace

bool run_regret_step(Session& session, RegretType type) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    const RegretStep& step = step_for(type);

    for (const char* line : step.description)
        if (line != nullptr) windows.win_printf(work(session), "%s", line);
    const RegretKind* kind = find_regret_kind(type);
    // A null kind needs no pairs, so the abandon step can run whatever the history holds.
    bool needs_pairs = kind != nullptr && kind->values_per_obs == 2;
    if (needs_pairs && session.history.values_per_obs != 2) {
        windows.win_printf(work(session), "\n\n\tUnfortunately, only one variable is available...");
        windows.read_key();
        return false;
    }
    if (!ask_yes_no(console, "\n\n\tDo you wish to continue with this choice? [Y|n] : "))
        return false;
    return step.ask_parameters(session);
}

}  // namespace tvx
