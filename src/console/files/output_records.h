// The records of the output file, each held once as its format: the session's
// screens write every record through these (each from the one screen named
// beside it), and the report (src/report/) reads the file back by the same
// formats, so that a record cannot change on one side only. A record that
// begins with "\n" ends the line before it; the line ends of the file are
// the records' own, and their bytes are the file's as it has always been
// written.
#pragma once

#include <span>
#include <string>

#include "console/files/history_records.h"
#include "console/files/record_format.h"
#include "pc/file_stream.h"

namespace tvx {

// Writes a record, or a block of them, as one write; nothing when the
// stream is closed or has failed.
inline void write_record(const FileStream& stream, const std::string& record) {
    (void)stream.write(record.data(), record.size());
}

// --- the description and data entry (session/data_description.cpp,
// session/data_entry.cpp): kValuesPerObsRecord, then for single values
// the moving statistics records, then kVariableOneRecord and for pairs
// kVariableTwoRecord (console/files/history_records.h); the observations
// when they are listed (kObservationRecord, kObservationPairRecord), then
// the count.
inline constexpr RecordFormat<int> kMovingOptionRecord{"%d        ...Moving statistics option\n"};
inline constexpr RecordFormat<double> kEwmaWeightRecord{"%lf ...Short-Term-Memory Weight\n"};
inline constexpr RecordFormat<double> kStartupValueRecord{"%lf ...Start-Up Value (-999=>NONE)\n"};
inline constexpr RecordFormat<int> kObservationCountRecord{
    "%d        ...Number of Historical Observations\n"};

// --- the summary (session/summary_screen.cpp): one block a variable.
inline constexpr RecordFormat<> kStatisticsRecord{"Sample Statistics..."};
inline constexpr RecordFormat<const char*> kStatisticsNameOneRecord{"\nVariable One Name   = %s"};
inline constexpr RecordFormat<const char*> kStatisticsNameTwoRecord{"\nVariable Two Name   = %s"};
inline constexpr RecordFormat<int> kStatisticsCountRecord{"\nNumber of Values    = %4d."};
inline constexpr RecordFormat<double> kStatisticsMeanRecord{"\nSample Mean Value   = %9.7g."};
inline constexpr RecordFormat<double> kStatisticsStdDevRecord{"\nSample Std.Deviation= %9.7g."};
inline constexpr RecordFormat<double> kStatisticsMaximumOneRecord{"\nMaximum Var1 Value  = %9.7g"};
inline constexpr RecordFormat<double> kStatisticsMinimumOneRecord{"\nMinimum Var1 Value  = %9.7g"};
inline constexpr RecordFormat<double> kStatisticsMaximumTwoRecord{"\nMaximum Var2 Value  = %9.7g"};
inline constexpr RecordFormat<double> kStatisticsMinimumTwoRecord{"\nMinimum Var2 Value  = %9.7g"};
inline constexpr RecordFormat<> kStatisticsEndRecord{
    "\n**********************************************************************\n\n"};

struct VariableStatisticsValues {
    int count;
    double mean, std_dev, maximum, minimum;
};

// The whole block of variable 1 or 2, written as one record.
std::string statistics_block(int variable, const std::string& name,
                             const VariableStatisticsValues& values);

// --- the regret function (regret/regret_diagram.cpp): the kind's type line
// and its parameters, then the end of the diagram, which an abandoned
// dialogue writes alone.
enum class RegretParameter { kTarget, kParm1, kParm2 };

struct RegretParameterRecord {
    RecordFormat<double> format;
    RegretParameter parameter;
};

struct RegretTypeRecord {
    int code;  // the REGRET Function MENU's code
    RecordFormat<> type_line;
    std::span<const RegretParameterRecord> parameters;
};

// Every kind that has a record, in the menu's order (1 to 9, then 0).
std::span<const RegretTypeRecord> regret_type_records();
// The record of a kind's code; null for a code without one.
const RegretTypeRecord* regret_type_record(int code);
// The type line and the parameter lines of a code, empty for a code without them.
std::string regret_function_record(int code, double target, double parm1, double parm2);
inline constexpr RecordFormat<> kRegretDiagramEndRecord{"\n"};

// --- a Kolmogorov-Smirnov test (analysis/ks_test_report.cpp, for the
// index fit and the composite fit), then its verdict.
inline constexpr RecordFormat<double> kKsStatisticRecord{"\nKolmogorov-Smirnov Statistic = %9.5lf"};
inline constexpr RecordFormat<double, double> kKsCriticalValuesRecord{
    "\n5%% Critical Value = %5.2lf; 1%% Critical Value = %5.2lf"};
inline constexpr RecordFormat<> kSignificantRecord{
    "\nLack-of-Fit is Significant, 5%% Critical Level."};
inline constexpr RecordFormat<> kHighlySignificantRecord{
    "\nLack-of-Fit is Highly Significant, 1%% Critical Level."};

// --- the regret index fit (analysis/regret_index_fit.cpp): per rescaling,
// the test, the verdict of no lack of fit where it has none, then the
// objectives; at its end (analysis/regret_fit_closing.cpp) the listing.
inline constexpr RecordFormat<> kIndexFitNotSignificantRecord{
    "\nDistribution is not significantly different from the fitted Poisson."};
inline constexpr RecordFormat<double, double> kExpectedRegretRecord{
    "\nEXPREGRET objective = %9.4lf ...observed = %9.4lf"};
inline constexpr RecordFormat<double, double> kRegretVarianceRecord{
    "\nVARREGRET objective = %9.4lf ...observed = %9.4lf"};
inline constexpr RecordFormat<double, double> kEquivalentExpectancyRecord{
    "\nEQUIV.EXPECTANCY  = %9.4lf ...observed = %9.4lf"};
inline constexpr RecordFormat<> kPoissonLackOfFitRecord{"\nLack-of-Fit to a Poisson..."};
inline constexpr RecordFormat<> kPoissonListingRecord{
    "\nIndex,  ObsFreq,  CumFreq, and Poisson Fit..."};
// A listed grid row (analysis/ks_test_report.cpp): index, ObsFreq, CumFreq
// and the fit; every listing of the output file ends with kListingEndRecord.
inline constexpr RecordFormat<double, double, double, double> kGridRowRecord{
    "\n%5.2lf %9.5lf %9.5lf %9.5lf"};
inline constexpr RecordFormat<> kListingEndRecord{"\n"};

// --- the composite fit (analysis/composite_poisson_fit.cpp).
inline constexpr RecordFormat<> kCompositeFitRecord{"\nComposite Poisson Lack-of-Fit..."};
inline constexpr RecordFormat<int> kCompositeGroupRecord{"\nNumber of Regrets per Composite  = %d"};
inline constexpr RecordFormat<int> kCompositeCountRecord{"\nNumber of Composite Observations = %d"};
inline constexpr RecordFormat<double> kCompositeExpectancyRecord{
    "\nComposite Equivalent Expectancy = %8.4lf"};
// "Cpmposite" as the records have always been written.
inline constexpr RecordFormat<> kCompositeNotSignificantRecord{
    "\nCpmposite distribution is not significantly different from the fitted Poisson."};
inline constexpr RecordFormat<> kCompositeListingRecord{
    "\nIndex,  ObsFreq,  CumFreq, and Composite Fit..."};

// --- the gamma Q-Q fit (analysis/gamma_qq_fit.cpp).
inline constexpr RecordFormat<> kGammaFitRecord{"\nGamma Lack-of-Fit..."};
inline constexpr RecordFormat<int> kGammaOrderCountRecord{
    "\nNumber of smallest Regret Order Statistics = %d."};
inline constexpr RecordFormat<int> kGammaIterationRecord{"\nIteration = %d"};
inline constexpr RecordFormat<double> kGammaSlopeRecord{"\nSlope = %7.4lf"};
inline constexpr RecordFormat<double> kGammaExpectancyRecord{"\nEquivalent Expectancy = %8.4lf"};
inline constexpr RecordFormat<double> kGammaCorrelationRecord{"\nMultiple Correlation = %8.4lf"};
inline constexpr RecordFormat<int> kGammaIterationsRecord{"\nNumber of Iterations = %d"};
inline constexpr RecordFormat<double> kGammaFinalSlopeRecord{"\nFinal Slope = %7.4lf"};
inline constexpr RecordFormat<double> kGammaFinalExpectancyRecord{
    "\nFinal Equivalent Expectancy = %8.4lf"};
inline constexpr RecordFormat<> kGammaListingRecord{"\nOrder,  Observed  and Gamma Quantile..."};
inline constexpr RecordFormat<int, double, double> kGammaRowRecord{"\n%5d %9.5lf %9.5lf"};

// --- the capability curves (analysis/process_capability_plots.cpp): one
// row an observation.
inline constexpr RecordFormat<> kCapabilityRecord{"\nProcess Capability Calculations..."};
inline constexpr RecordFormat<> kObservationListingRecord{"\n exptc  noncf  var1   var2   index\n"};
inline constexpr RecordFormat<double, double, double, double, double> kCapabilityRowRecord{
    "%6.2f %6.2f %6.2lf %6.2lf %6.2f\n"};

// --- the confidence limits (analysis/cc_confidence_limits.cpp): one row
// where the curve rises; -1.000 stands for a limit that is not drawn.
inline constexpr RecordFormat<> kLimitsRecord{"\nCC Confidence Calculations..."};
inline constexpr RecordFormat<> kLimitsListingRecord{"\n index  cumfreq  low95   upr95\n"};
inline constexpr RecordFormat<double, double, double, double> kLimitsRowRecord{
    "%6.2f %7.3lf %7.3lf %7.3lf\n"};

// --- monitoring (analysis/monitoring_records.cpp): the new data's
// frequencies where their curve changes, then one row a new value under
// kObservationListingRecord.
inline constexpr RecordFormat<> kMonitoringRecord{"\nMonitoring Frequencies..."};
inline constexpr RecordFormat<> kFrequencyListingRecord{"\n Index, NewFreq,  NewCumf\n"};
inline constexpr RecordFormat<double, double, double> kFrequencyRowRecord{"%5.2lf %6.2f %6.2f\n"};
inline constexpr RecordFormat<> kMonitoringListingRecord{
    "\n\nCapability Monitoring Calculations..."};
inline constexpr RecordFormat<double, double, double, double, double> kMonitoringRowRecord{
    "%6.2f %6.2f %6.2lf %6.2lf %6.2lf\n"};

}  // namespace tvx
