/*
 * Builds the page's glossary, and the links that lead into it, around one constant table of terms.
 * glossary_section walks the table in order and writes a definition list, giving each term an
 * anchor made of "g-" and its id; glossary_link writes a link to an anchor of the same form. The
 * two functions meet only through that prefix and the id, so neither can change its form alone. No
 * text is escaped on the way: the table, the heading and the linked word all have to be HTML
 * already.
 */
#include "report/glossary.h"

namespace tvx {
namespace {

// One term of the list. The id becomes part of an anchor and is written between double quotes, so
// it has to be unique in the table and hold no spaces or quotes; "ks", for instance, is reached as
// g-ks. The fields point to string literals, which last as long as the program, so nothing has to
// own or free them.
struct Entry {
    const char* id;
    const char* words;  // the term as the tables and screens write it (HTML)
    const char* text;   // HTML
};

constexpr Entry kEntries[] = {
    {"statistics", "Sample statistics",
     "The count, mean, standard deviation, maximum and minimum of a variable's stored values. "
     "The standard deviation divides by the number of values N, not N&nbsp;&minus;&nbsp;1."},
    {"var", "var1, var2",
     "The two values of an observation as the session stored them: for pairs the two "
     "measurements; for single values var2 is 0, or, when a moving statistic (first "
     "differences, an exponentially weighted moving average or the deviations from it) was "
     "formed, var1 is that statistic and var2 the value as entered."},
    {"regret", "Regret",
     "What one observation costs, measured by the regret function chosen for the session: "
     "0 at the target (or inside the bounds), growing as the observation falls away from what "
     "is wanted. QUADRATC takes the squared distance from the target, ABSVALUE the distance, "
     "ATTRIBUT 1 outside the bounds and 0 inside; NONCEXPT takes counts of nonconforming items "
     "and their expected counts as they are."},
    {"er", "ER (EXPREGRET objective)",
     "The objective expected regret: the average regret of an observation that the regret "
     "index is scaled to. The session offers the observed average; the user may choose "
     "another, and the observed value is written beside it."},
    {"vr", "VR (VARREGRET objective)",
     "The objective variance of the regret, chosen like ER; the observed variance is written "
     "beside it."},
    {"ee", "EE (equivalent expectancy)",
     "ER&sup2;&nbsp;/&nbsp;VR: the mean of the Poisson count that the regrets are made to "
     "resemble. Each regret r becomes r&nbsp;&times;&nbsp;EE&nbsp;/&nbsp;ER; with ER and VR at "
     "the observed mean and variance the result has mean and variance EE, as a count of "
     "nonconformances with mean EE has. A gamma Q-Q fit replaces it with its own; the "
     "capability curves, limits and monitoring use the EE in force when they run."},
    {"noncf", "noncf",
     "The equivalent nonconformances of an observation: its regret times EE&nbsp;/&nbsp;ER, "
     "the regret told as a count of nonconforming items. For NONCEXPT data, the observed "
     "count."},
    {"exptc", "exptc",
     "The equivalent expectancy of an observation: EE for every observation, or for NONCEXPT "
     "data the expected count entered with it."},
    {"index", "index (regret index)",
     "noncf&nbsp;/&nbsp;exptc: the regret in units of EE. 0 is an observation at the target, "
     "1.00 one whose regret equals ER. The listings run over a grid from 0.00 to 4.00 in steps "
     "of 0.01; an observation falls in the cell of a grid point when its index lies from that "
     "value up to 0.01 above it, and an index of 4.01 or more falls beyond the grid."},
    {"obsfreq", "ObsFreq",
     "The fraction of the observations (or composites) whose index falls in the cell of a "
     "grid point."},
    {"cumfreq", "CumFreq (cumfreq)",
     "The running sum of ObsFreq: the fraction of the observations whose index is at most "
     "that grid point. It is the empirical cumulative distribution of the index."},
    {"fit", "Poisson Fit",
     "The probability that a Poisson count with mean EE is at most the count reached at a grid "
     "point: what CumFreq would be if the index behaved as a count of nonconformances."},
    {"ks", "Kolmogorov-Smirnov statistic",
     "The largest distance, over the 401 grid points, between the observed cumulative "
     "frequency and the fitted one. The worse the fit, the larger it is."},
    {"critical", "Critical values (5%, 1%)",
     "How large the statistic grows by chance alone, when the fit is right, in only one test "
     "in 20 (5%) or one in 100 (1%): from a table for up to 40 values, beyond that "
     "1.36&nbsp;/&nbsp;s and 1.63&nbsp;/&nbsp;s with s&nbsp;=&nbsp;&radic;(n&nbsp;+&nbsp;"
     "&radic;(0.1&nbsp;n)). A statistic at or above the 5% value makes the lack of fit "
     "significant; at or above the 1% value, highly significant. Below both, the distribution "
     "is not significantly different from the fitted Poisson."},
    {"composite", "Composite",
     "The sum of the regrets of K consecutive observations (K from 2 to 10; left-over "
     "observations are not used). If the observations are independent counts with mean EE, a "
     "composite is a count with mean K&nbsp;&times;&nbsp;EE, the composite expectancy CEE; its "
     "test asks whether neighbouring observations hang together."},
    {"gamma", "Gamma Q-Q fit",
     "Takes noncf as a sample of a gamma distribution of shape EE, sorts it, and sets the "
     "smallest m order statistics against the gamma quantiles at (k&nbsp;+&nbsp;0.5)&nbsp;/"
     "&nbsp;N. Each iteration moves EE a third of the way towards EE&nbsp;&times;&nbsp;slope "
     "(the slope of observed on quantile through the origin); it stops when the slope lies "
     "within 0.99 to 1.01, when the multiple correlation (the squared correlation about the "
     "origin) falls, at a key or after 100 iterations. Its final EE replaces the index "
     "fit's."},
    {"cc", "CC curve (cumulative capability curve)",
     "For each index value, the fraction of the history whose index is at most that value. "
     "The faster it climbs to 1, the more of the process stays close to the target: it is "
     "the process's capability, told in units of the regret."},
    {"limits", "Confidence limits (low95, upr95)",
     "The 95% limits of the CC curve: CumFreq&nbsp;&plusmn;&nbsp;2.91&nbsp;&times;&nbsp;"
     "&radic;(p(1&nbsp;&minus;&nbsp;p)&nbsp;/&nbsp;N), where p is CumFreq and lies from 0.05 "
     "to 0.95. A listing writes -1.000 for a limit that is not drawn (outside that range, or "
     "beyond 0 or 1)."},
    {"monitoring", "Monitoring (NewFreq, NewCumf)",
     "New observations set against the history: each new value gets its regret and index as "
     "the history's did, NewFreq is the fraction of the new values in each grid cell and "
     "NewCumf their cumulative curve, drawn over the history's CC curve (raw) or its fitted "
     "Poisson (smoothed). The report's verdict tests NewCumf against the curve the plot drew: "
     "the history's CC curve with the two-sample Kolmogorov-Smirnov critical values (raw), or "
     "the fitted Poisson in force as the fits test the history (smoothed); either way the "
     "statistic is the largest distance over the grid."},
    {"pp", "P-P plot",
     "The observed cumulative frequency against the fitted probability at each grid point. "
     "Points on the 45-degree line are a perfect fit; above it, more observations than the "
     "fit expects have a small index."},
    {"qq", "Q-Q plot",
     "The ordered observations against the quantiles of the fitted distribution; a perfect "
     "fit puts them on the 45-degree line."},
};

}  // namespace

// Returns the whole section, from its opening tag to its closing one. The heading is inserted as
// it stands, so an ampersand or angle bracket meant as text has to reach this function already
// written as an HTML entity.
std::string glossary_section(const std::string& heading) {
    std::string html =
        "<section id=\"glossary\">\n<h2>" + heading + "</h2>\n<dl class=\"glossary\">\n";
    // The first piece is made a std::string because + cannot join two character pointers. The
    // additions run from left to right, so each later literal or field is joined to a string.
    for (const Entry& entry : kEntries)
        html += std::string("<dt id=\"g-") + entry.id + "\">" + entry.words + "</dt><dd>" +
                entry.text + "</dd>\n";
    html += "</dl>\n</section>\n";
    return html;
}

// Does not look the entry up: an id that the table lacks still yields a link, but one with no
// glossary term to lead to. With entry "ee" the target is #g-ee, the anchor glossary_section
// writes for that term. entry must not be null, since it is joined to a std::string.
std::string glossary_link(const char* entry, const std::string& word) {
    return std::string("<a class=\"term\" href=\"#g-") + entry + "\">" + word + "</a>";
}

}  // namespace tvx
