#include "plots/fit_plots.h"

#include <algorithm>

#include "plots/plot_print_save.h"
#include "plots/probability_plot.h"

namespace tvx {

void regret_index_pp_plot(Session& session) {
    const RegretFit& fit = session.fit;
    show_probability_plot(
        session, kPoissonPpLabels, fit.equiv_expectancy, true, kPlotFileDefault,
        [&fit](Graphics& graphics) { draw_pp_curve(graphics, fit.PoissonFit, fit.CumFreq); });
}

void composite_pp_plot(Session& session, std::span<const double> comp_cum_freq,
                       double comp_expectancy) {
    const RegretFit& fit = session.fit;
    show_probability_plot(session, kCompositePpLabels, comp_expectancy, true, kCompositeFileDefault,
                          [&fit, comp_cum_freq](Graphics& graphics) {
                              draw_pp_curve(graphics, fit.PoissonFit, comp_cum_freq);
                          });
}

void gamma_qq_plot(Session& session) {
    const RegretFit& fit = session.fit;
    auto count = static_cast<std::size_t>(
        std::clamp(session.history.obs_count, 0, static_cast<int>(fit.noncf.size())));
    std::span<const double> quantiles(fit.exptc.data(), count);
    std::span<const double> observed(fit.noncf.data(), count);
    show_probability_plot(session, kGammaQqLabels, fit.equiv_expectancy, false, kPlotFileDefault,
                          [quantiles, observed](Graphics& graphics) {
                              draw_qq_crosses(graphics, quantiles, observed);
                          });
}

}  // namespace tvx
