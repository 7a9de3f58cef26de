/*
 * Formats the statistics and regret function blocks as text and leaves the writing to the caller.
 * The regret side is driven by a constant table: a type code selects a record, whose type line
 * comes first and whose parameter lines follow in table order.
 */
#include "console/files/output_records.h"

namespace tvx {
namespace {

using P = RegretParameterRecord;
using Parameter = RegretParameter;

// The spacing differs from kind to kind, and from the diagram screens.
constexpr P kAttributParameters[] = {
    {"\nPARM1 = Lower Bound = %9.4lf", Parameter::kParm1},
    {"\nPARM2 = Upper Bound = %9.4lf", Parameter::kParm2},
};
constexpr P kTargetParameter[] = {
    {"\nTARGET = Value corresponding to ZERO REGRET = %9.4lf", Parameter::kTarget},
};
constexpr P kOnesidedParameters[] = {
    {"\nTARGET = Value corresponding to ZERO REGRET = %9.4lf", Parameter::kTarget},
    {"\nPARM1  = %9.4lf ... -1 for LEFT; +1 for RIGHT", Parameter::kParm1},
};
constexpr P kBilinearParameters[] = {
    {"\nPARM1 = Regret / Unit of  Excess  Inventory = %9.4lf", Parameter::kParm1},
    {"\nPARM2 = Regret / Unit of Inventory Shortage = %9.4lf", Parameter::kParm2},
};
// Differs from kTargetParameter by a second blank after TARGET, so sharing one array would change
// the text of a record.
constexpr P kEndpointParameters[] = {
    {"\nTARGET  = Value corresponding to ZERO REGRET = %9.4lf", Parameter::kTarget},
};
constexpr P kHalfWidthParameters[] = {
    {"\nTARGET  = Value corresponding to ZERO REGRET = %9.4lf", Parameter::kTarget},
    {"\nPARM1  = HALF-WIDTH from Target with regret at half MAX. = %9.4lf", Parameter::kParm1},
};

// Records are found by their code, not their position, which is why 0 can stand last. Types 9 and
// 0 have no parameters and give the type line alone.
constexpr RegretTypeRecord kRegretTypes[] = {
    {1, "\nRegret Type:      ATTRIBUT", kAttributParameters},
    {2, "\nRegret Type:      QUADRATC", kTargetParameter},
    {3, "\nRegret Type:      ABSVALUE", kTargetParameter},
    {4, "\nRegret Type:      ONESIDED", kOnesidedParameters},
    {5, "\nRegret Type:      BILINEAR", kBilinearParameters},
    {6, "\nRegret Type:      ENDPOINT (quadratic)", kEndpointParameters},
    {7, "\nRegret Type:  LOGISTIC", kHalfWidthParameters},
    {8, "\nRegret Type:      INVTNORM", kHalfWidthParameters},
    {9, "\nRegret Type:      RANGEMAX (linear)", {}},
    {0, "\nRegret Type:      NONCEXPT", {}},
};

}  // namespace

std::string statistics_block(int variable, const std::string& name,
                             const VariableStatisticsValues& values) {
    // Any number but 2 takes the texts of variable one.
    bool two = variable == 2;
    std::string block = kStatisticsRecord();
    block += two ? kStatisticsNameTwoRecord(name.c_str()) : kStatisticsNameOneRecord(name.c_str());
    block += kStatisticsCountRecord(values.count);
    block += kStatisticsMeanRecord(values.mean);
    block += kStatisticsStdDevRecord(values.std_dev);
    block += two ? kStatisticsMaximumTwoRecord(values.maximum)
                 : kStatisticsMaximumOneRecord(values.maximum);
    block += two ? kStatisticsMinimumTwoRecord(values.minimum)
                 : kStatisticsMinimumOneRecord(values.minimum);
    block += kStatisticsEndRecord();
    return block;
}

// The span views the constant table, so it stays valid for the whole run.
std::span<const RegretTypeRecord> regret_type_records() {
    return kRegretTypes;
}

const RegretTypeRecord* regret_type_record(int code) {
    for (const RegretTypeRecord& record : kRegretTypes)
        if (record.code == code) return &record;
    // A code outside 0 to 9 has no record, so a caller must test for null before using the result.
    return nullptr;
}

// Code 4 with target 10 and parm1 -1 gives the ONESIDED line, then TARGET with "  10.0000" and
// PARM1 with "  -1.0000"; parm2 is ignored. The table's texts start with a line break and end
// without one, so the block does too.
std::string regret_function_record(int code, double target, double parm1, double parm2) {
    const RegretTypeRecord* record = regret_type_record(code);
    if (record == nullptr) return "";
    std::string text = record->type_line();
    for (const RegretParameterRecord& line : record->parameters) {
        // Whatever is neither kTarget nor kParm1 falls through to parm2, so a new kind of
        // parameter needs its own case here.
        double value = line.parameter == RegretParameter::kTarget  ? target
                       : line.parameter == RegretParameter::kParm1 ? parm1
                                                                   : parm2;
        text += line.format(value);
    }
    return text;
}

}  // namespace tvx
