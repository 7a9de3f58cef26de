/*
 * Defines the label columns of the fit plots as constant tables, which write_probability_labels
 * prints line by line before the value on row 18. The extern declarations in probability_plot.h
 * give these constants external linkage, so other sources can link to them only with that include
 * in place.
 */
#include "plots/probability_plot.h"

namespace tvx {

const ProbabilityLabels kPoissonPpLabels = {
    {{
        {2, kPlotCyan, "Probability"},
        {4, kPlotCyan, "Plot of"},
        {6, kPlotMagenta, "Cumulative"},
        {8, kPlotMagenta, "Frequencies"},
        {10, kPlotMagenta, "at..."},
        {12, kPlotWhite, "Poisson"},
        {14, kPlotWhite, "Equivalent"},
        {16, kPlotWhite, "Expectancy"},
    }},
    kPlotWhite,
};

const ProbabilityLabels kCompositePpLabels = {
    {{
        {2, kPlotCyan, "Probability"},
        {4, kPlotCyan, "Plot of"},
        {6, kPlotMagenta, "Cumulative"},
        {8, kPlotMagenta, "Frequencies"},
        {10, kPlotMagenta, "at..."},
        {12, kPlotWhite, "Poisson"},
        {14, kPlotWhite, "Composite"},
        {16, kPlotWhite, "Expectancy"},
    }},
    kPlotWhite,
};

// The value is cyan here to match the last label lines; the P-P tables end in white.
const ProbabilityLabels kGammaQqLabels = {
    {{
        {2, kPlotCyan, "Probability"},
        {4, kPlotCyan, "Plot of"},
        {6, kPlotMagenta, "Regret Order"},
        {8, kPlotMagenta, "Statistics"},
        {10, kPlotWhite, "and Gamma"},
        {12, kPlotWhite, "Quantiles at"},
        {14, kPlotCyan, "Equivalent"},
        {16, kPlotCyan, "Expectancy"},
    }},
    kPlotCyan,
};

}  // namespace tvx
