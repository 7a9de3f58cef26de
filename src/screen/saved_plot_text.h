// What the PNG copy of a saved plot says of itself in its text chunks:
// which plot it is, how its curves were drawn, and the output file of the
// session as it stood when the plot was saved (its name, size and CRC-32),
// so that a report finds the pictures of a session by what they are, in
// whatever folder and with whatever file times they arrive. The plots write
// these chunks and the report reads them.
#pragma once

#include <string_view>

namespace tvx {

inline constexpr const char* kSavedPlotKeyword = "TolVanex plot";
inline constexpr const char* kSavedCurvesKeyword = "TolVanex curves";
inline constexpr const char* kSavedOutputKeyword = "TolVanex output file";
inline constexpr const char* kSavedOutputBytesKeyword = "TolVanex output bytes";
inline constexpr const char* kSavedOutputCrcKeyword = "TolVanex output CRC-32";

enum class SavedPlot { kIndexPp, kCompositePp, kGammaQq, kCapability, kLimits, kMonitoring };

struct SavedPlotName {
    SavedPlot plot;
    const char* name;   // the chunk's text
    const char* title;  // the words the plot shows
};

inline constexpr SavedPlotName kSavedPlotNames[] = {
    {SavedPlot::kIndexPp, "regret index P-P",
     "Probability Plot of Cumulative Frequencies at Poisson Equivalent Expectancy"},
    {SavedPlot::kCompositePp, "composite P-P",
     "Probability Plot of Cumulative Frequencies at Poisson Composite Expectancy"},
    {SavedPlot::kGammaQq, "gamma Q-Q",
     "Probability Plot of Regret Order Statistics and Gamma Quantiles at Equivalent Expectancy"},
    {SavedPlot::kCapability, "capability curves", "Cumulative Capability Curves"},
    {SavedPlot::kLimits, "confidence limits", "CC curve Confidence Limits"},
    {SavedPlot::kMonitoring, "monitoring", "Cumulative Capability Monitoring"},
};

// The words of kSavedCurvesKeyword, blank-separated.
inline constexpr std::string_view kStairStepsWord = "stair-steps";
inline constexpr std::string_view kMidpointsWord = "midpoints";
inline constexpr std::string_view kGammaWord = "gamma";
inline constexpr std::string_view kPoissonWord = "Poisson";
inline constexpr std::string_view kRawWord = "raw";
inline constexpr std::string_view kSmoothedWord = "smoothed";

inline const SavedPlotName& saved_plot_name(SavedPlot plot) {
    for (const SavedPlotName& name : kSavedPlotNames)
        if (name.plot == plot) return name;
    return kSavedPlotNames[0];
}

}  // namespace tvx
