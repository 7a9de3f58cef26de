// What the parts of the page share while it is built: the inputs, the
// curves each analysis drew from, its saved pictures, and the listings and
// plots already shown, so that a repeat is shown once.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "report/analysis_plots.h"
#include "report/grid_curves.h"
#include "report/report_page.h"

namespace tvx {

struct PageContext {
    explicit PageContext(const ReportInputs& inputs);

    const ReportInputs& inputs;
    std::vector<CurvesInForce> curves;                  // a section's curves in force
    std::vector<std::vector<std::size_t>> pictures_of;  // a section's saved pictures
    std::vector<PlotChoices> choices;                   // how a section's plot was drawn
    std::map<std::string, std::size_t> shown;           // what was shown, and in which section
    int figures = 0;
    std::string heading;  // the section's heading, kept on one page with its first block
};

// The section of the output file's section k.
std::string analysis_section(PageContext& page, std::size_t k);

// The session's results at a glance, each linked to its section.
std::string summary_section(const PageContext& page);

// The heading of section k as the page writes it (without its number).
std::string section_title(const OutputSection& section);

struct MonitoringVerdict {
    bool known = false;
    std::string why_not;                  // when not known
    std::string statistic, crit5, crit1;  // worked out here, to three decimals
    FitVerdict verdict = FitVerdict::kNotSignificant;
    std::string words;  // the verdict, against what
};

// The new data's curve tested against the history's curve that the plot
// draws: the empirical CC curve (raw) with the two-sample Kolmogorov-Smirnov
// test, or the fitted Poisson (smoothed) as the fits test the history.
MonitoringVerdict monitoring_verdict(const PageContext& page, std::size_t k);

}  // namespace tvx
