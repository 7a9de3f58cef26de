/*
 * Keeps the diagram screens of the regret kinds as constant tables and finds one by its kind. Each
 * entry joins a fixed picture to a list of value lines, and a value line pairs a printf format
 * with a pointer to the RegretSpec member it prints. The tables hold no values themselves:
 * show_regret_diagram prints the picture, then applies each member pointer to the session's
 * current spec. The strings carry their own leading newlines and tabs, so their order in an array
 * is their order on the screen, and each value format must contain exactly one conversion for a
 * double.
 */
#include "regret/regret_diagram_texts.h"

namespace tvx {
namespace {

using V = RegretValueLine;
// A pointer to member names a field without naming an object: function.*kTarget reads target from
// whichever spec is at hand, at the moment of printing.
constexpr double RegretSpec::*kTarget = &RegretSpec::target;
// The meaning of parm1 depends on the kind: a lower bound for ATTRIBUT, a side for ONESIDED, a
// cost per unit for BILINEAR, a half-width for LOGISTIC and INVTNORM. The label in each format is
// what tells the user which one applies.
constexpr double RegretSpec::*kParm1 = &RegretSpec::parm1;
// Shown for ATTRIBUT and BILINEAR only, though the record in the output file carries parm2
// whatever the kind.
constexpr double RegretSpec::*kParm2 = &RegretSpec::parm2;

// --- ATTRIBUT (1) ---------------------------------------------------------
constexpr const char* kAttributPicture[] = {
    "\n\tRegret Type:      ATTRIBUT",
    "\n\n\t                          Variables Measurement -->",
    "\n\t                            |                   |",
    "\n\t    Regret = 1  ************|                   |************",
    "\n\t                            |                   |",
    "\n\t                            |                   |",
    "\n\t                            |                   |",
    "\n\t    Regret = 0  ------------*********************------------",
    "\n\t                            |                   |",
    "\n\t                          Lower               Upper",
    "\n\t                          Bound               Bound",
};
// The first format opens with two newlines to leave an empty line under the picture, the next with
// one. %9.4lf pads to nine characters, so 1.5 prints as three spaces and 1.5000; a longer number
// widens the field and is not cut. With bounds 9.5 and 10.5 the picture gives a measurement of 10
// regret 0 and one of 11 regret 1.
constexpr V kAttributScreen[] = {
    {"\n\n\tPARM1 = Lower Bound = %9.4lf", kParm1},
    {"\n\tPARM2 = Upper Bound = %9.4lf", kParm2},
};

// --- QUADRATC (2) ---------------------------------------------------------
constexpr const char* kQuadratcPicture[] = {
    "\n\tRegret Type:      QUADRATC",
    "\n\n\t                           Variables Measurement -->",
    "\n\t                 *                   |                   *",
    "\n\t                  *                  |                  *",
    "\n\t                   *                 |                 *",
    "\n\t                    **               |               **",
    "\n\t                      **             |             **",
    "\n\t                        **           |          ***",
    "\n\t                           ***       |       ***",
    "\n\t                              ****   |   ****",
    "\n\t    Regret = 0  ------------------*******---------------------",
    "\n\t                                     |",
    "\n\t                                  Target",
    "\n\n\t                   REGRET = ( Value - Target )^2",
};
// The target is the one value the printed formula needs: with a target of 10, a value of 12 has
// regret (12 - 10)^2 = 4, and so has a value of 8.
constexpr V kQuadratcScreen[] = {
    {"\n\n\tTARGET = Value corresponding to ZERO REGRET = %9.4lf", kTarget},
};

// --- ABSVALUE (3) ---------------------------------------------------------
constexpr const char* kAbsvaluePicture[] = {
    "\n\tRegret Type:      ABSVALUE",
    "\n\n\t                                   | Variables Measurement -->",
    "\n\t    ***                            |                            ***",
    "\n\t       ***                         |                         ***",
    "\n\t          ***                      |                      ***",
    "\n\t             ***                   |                   ***",
    "\n\t                ***                |                ***",
    "\n\t                   ***             |             ***",
    "\n\t                      ***          |          ***",
    "\n\t                         ***       |       ***",
    "\n\t                            ***    |    ***",
    "\n\t                               *** | ***",
    "\n\t    Regret = 0 -------------------***------------------------------",
    "\n\t                                   |",
    "\n\t                                 Target",
};
// Same line as for QUADRATC, since this kind too is placed by its target alone; the two screens
// differ in the shape of the picture.
constexpr V kAbsvalueScreen[] = {
    {"\n\n\tTARGET = Value corresponding to ZERO REGRET = %9.4lf", kTarget},
};

// --- ONESIDED (4) ---------------------------------------------------------
constexpr const char* kOnesidedPicture[] = {
    "\n\tRegret Type:      ONESIDED",
    "\n\n\t                *          Variables Measurement -->",
    "\n\t                 *",
    "\n\t                  *                  |",
    "\n\t                   *                 |       Parm1 = +1",
    "\n\t                    **               |",
    "\n\t                      **             |       Zero Regret on",
    "\n\t                        **           |       Right Side.",
    "\n\t                           ***       |",
    "\n\t                              ****   |",
    "\n\t    Regret = 0  ------------------****************************",
    "\n\t                                     |",
    "\n\t                                   Target",
};
// The picture is fixed and drawn for Parm1 = +1, so this list must spell out what the sign means.
// parm1 is a double like the others, and a left-sided function shows it as -1.0000.
constexpr V kOnesidedScreen[] = {
    {"\n\n\tTARGET = Value corresponding to ZERO REGRET = %9.4lf", kTarget},
    {"\n\tPARM1  = %9.4lf ... -1 for LEFT; +1 for RIGHT", kParm1},
};

// --- BILINEAR (5) ---------------------------------------------------------
constexpr const char* kBilinearPicture[] = {
    "\n\tRegret Type:      BILINEAR",
    "\n\n\t            ****        DEMAND -->                      **",
    "\n\t                ****                                  **",
    "\n\t                    ****                            **",
    "\n\t                        ****               |      **",
    "\n\t                            ****           |    **",
    "\n\t                                ****       |  **",
    "\n\t                                    ****   |**",
    "\n\t    REGRET = 0  ------------------------****-----------------------",
    "\n\t                                           |",
    "\n\t                                    DEMAND = INVENTORY",
};
// There is no target line because zero regret lies where demand equals inventory, and both come
// with each observation. parm1 prices the left arm and parm2 the right: at 2 per unit of excess,
// an inventory of 10 against a demand of 7 costs 3 x 2 = 6; at 5 per unit of shortage, a demand of
// 12 costs 2 x 5 = 10.
constexpr V kBilinearScreen[] = {
    {"\n\n\tPARM1 = Regret / Unit of  Excess  Inventory = %9.4lf", kParm1},
    {"\n\tPARM2 = Regret / Unit of Inventory Shortage = %9.4lf", kParm2},
};

// --- ENDPOINT (6) ---------------------------------------------------------
constexpr const char* kEndpointPicture[] = {
    "\n\tRegret Type:      ENDPOINT (quadratic)",
    "\n\n\t                           Variables Measurement -->",
    "\n\t                 *                   |                   *",
    "\n\t                   *                 |                 *",
    "\n\t                    **---------------|               **",
    "\n\t                     |**             |             **",
    "\n\t                     |  **           |          ***",
    "\n\t                     |     ***       |-------***",
    "\n\t                     |        ****   |   ****|",
    "\n\t    Regret = 0  -----+------------*******----+----------------",
    "\n\t                    MIN              |      MAX",
    "\n\t                     |            Target     |",
    "\n\t         REGRET = ( MIN - Target ) + ( MAX - Target )^2",
};
// MIN and MAX in the picture are the two measurements of an observation, not parameters, which
// leaves only the target to print.
constexpr V kEndpointScreen[] = {
    {"\n\n\tTARGET  = Value corresponding to ZERO REGRET = %9.4lf", kTarget},
};

// --- LOGISTIC (7) ---------------------------------------------------------
constexpr const char* kLogisticPicture[] = {
    "\n\tRegret Type:      LOGISTIC",
    "\n\n\t    Regret=1 *****          |  Measurement-->   |          ******",
    "\n\t                  ******    |                   |    ******",
    "\n\t                        *****                   *****",
    "\n\t                            |****           ****|",
    "\n\t                            |    ***     ***    |",
    "\n\t                            |       ** **       |",
    "\n\t    Regret=0 -------------------------*----------------------",
    "\n\t                            |         |         |",
    "\n\t                    minus Parm1    Target     plus Parm1",
    "\n\n\t                REGRET =  DEVIATION  / ( Parm1 + DEVIATION )",
};
// Half of the maximum follows from the formula in the picture: with parm1 = 2, a deviation of 2
// gives 2 / (2 + 2) = 0.5 and one of 6 gives 6 / 8 = 0.75. Regret nears 1 but does not reach it.
constexpr V kLogisticScreen[] = {
    {"\n\n\tTARGET = Value corresponding to ZERO REGRET = %9.4lf", kTarget},
    {"\n\tPARM1  = HALF-WIDTH from Target with regret at half MAX. = %9.4lf", kParm1},
};

// --- INVTNORM (8) ---------------------------------------------------------
constexpr const char* kInvtnormPicture[] = {
    "\n\tRegret Type:      INVTNORM",
    "\n\n\t    Regret=1 *****          |  Measurement-->   |          ******",
    "\n\t                  ******    |                   |    ******",
    "\n\t                        ****|                   |****",
    "\n\t                            ***               ***",
    "\n\t                            |  **           **  |",
    "\n\t                            |    ***     ***    |",
    "\n\t    Regret=0 -----------------------*****--------------------",
    "\n\t                            |         |         |",
    "\n\t                    minus Parm1    Target     plus Parm1",
    "\n\n\t    REGRET =  1.0 - 0.5 to the power [square(DEVIATION/Parm1)]",
};
// The half-width means the same as for LOGISTIC, but the curve climbs faster beyond it: with parm1
// = 2, a deviation of 2 gives 1 - 0.5^1 = 0.5 and one of 4 gives 1 - 0.5^4 = 0.9375.
constexpr V kInvtnormScreen[] = {
    {"\n\n\tTARGET = Value corresponding to ZERO REGRET = %9.4lf", kTarget},
    {"\n\tPARM1  = HALF-WIDTH from Target with regret at half MAX. = %9.4lf", kParm1},
};

// --- RANGEMAX (9) ---------------------------------------------------------
constexpr const char* kRangemaxPicture[] = {
    "\n\tRegret Type:      RANGEMAX (linear)",
    "\n\n\t                            RANGE = ( Max. - Min.) -->",
    "\n\t                         |                                   ****",
    "\n\t                         |                               ****",
    "\n\t                         |                           ****",
    "\n\t                         |                       ****",
    "\n\t                         |                   ****",
    "\n\t                         |               ****",
    "\n\t                         |           ****",
    "\n\t                         |       ****",
    "\n\t                         |   ****",
    "\n\t    Regret = 0  ---------****-----------------------------",
    "\n\t                         |",
    "\n\t                Target = 0",
    "\n\n\tParameters:     No Target, Parm1 or Parm2 values need be specified.",
    "\n\tRestrictions:   Target is implicitly ZERO.",
};

// --- NONCEXPT (0) ---------------------------------------------------------
constexpr const char* kNoncexptPicture[] = {
    "\n\tRegret Type:    NONCEXPT",
    "\n\n\tDescription:    Two variables measurements are required, the",
    "\n\t\t\tEQUIVALENT NONCONFORMANCES and EXPECTANCY for an",
    "\n\t\t\tindividual production lot.",
    "\n\n\t\t\tWith input data of this type, no Regret Function is",
    "\n\t\t\tactually specified.  Similarly, no REGRETMEAN and",
    "\n\t\t\tREGRETVAR are needed to Poissonize the regret.",
};

// Rows are not in code order: ATTRIBUT, code 1, stands first and NONCEXPT, code 0, last. The table
// must therefore be searched by type and not indexed by code as kRegretCatalogue is. RANGEMAX and
// NONCEXPT use no parameters, so their value lists are empty and the screen goes straight from the
// picture to the key prompt.
constexpr RegretDiagramText kDiagrams[] = {
    {RegretType::ATTRIBUT, kAttributPicture, kAttributScreen},
    {RegretType::QUADRATC, kQuadratcPicture, kQuadratcScreen},
    {RegretType::ABSVALUE, kAbsvaluePicture, kAbsvalueScreen},
    {RegretType::ONESIDED, kOnesidedPicture, kOnesidedScreen},
    {RegretType::BILINEAR, kBilinearPicture, kBilinearScreen},
    {RegretType::ENDPOINT, kEndpointPicture, kEndpointScreen},
    {RegretType::LOGISTIC, kLogisticPicture, kLogisticScreen},
    {RegretType::INVTNORM, kInvtnormPicture, kInvtnormScreen},
    {RegretType::RANGEMAX, kRangemaxPicture, {}},
    {RegretType::NONCEXPT, kNoncexptPicture, {}},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const RegretDiagramText* regret_diagram_text(RegretType type) {
    // Each type has a single row, so the first match is the only one; a second row for the same
    // type would never be reached.
    for (const RegretDiagramText& text : kDiagrams)
        if (text.type == type) return &text;
    // A type without a row, such as NONE, ends here. Callers have to test for it;
    // show_regret_diagram then leaves out picture and values but still waits for a key.
    return nullptr;
}

}  // namespace tvx
