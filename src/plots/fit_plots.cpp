/*
 * Passes labels, an expectancy and a drawing callback for each probability plot to
 * show_probability_plot. The callbacks read arrays that earlier analyses left in the session, so
 * the matching analysis must have run first. No fit is computed here.
 */
#include "plots/fit_plots.h"

#include "plots/plot_print_save.h"
#include "plots/probability_plot.h"

namespace tvx {

void regret_index_pp_plot(Session& session) {
    const RegretFit& fit = session.fit;
    show_probability_plot(session, SavedPlot::kIndexPp, kPoissonPpLabels, fit.equiv_expectancy,
                          true, kPlotFileDefault, [&fit](Graphics& graphics) {
                              // The array is reached by reference, so the curve shows whatever was
                              // last written to PoissonFit, including gamma values left by the CC
                              // plot.
                              draw_pp_curve(graphics, fit.PoissonFit, fit.CumFreq);
                          });
}

void composite_pp_plot(Session& session) {
    const RegretFit& fit = session.fit;
    const CompositeFit& composite = session.composite;
    show_probability_plot(
        session, SavedPlot::kCompositePp, kCompositePpLabels, composite.comp_expectancy, true,
        kCompositeFileDefault, [&fit, &composite](Graphics& graphics) {
            draw_pp_curve(graphics, fit.composite_poisson_cdf(), composite.CompCumFreq);
        });
}

void gamma_qq_plot(Session& session) {
    const RegretFit& fit = session.fit;
    // The spans end at the number of values in the history, which keeps the unused tail of the
    // arrays out of the plot.
    auto count = static_cast<std::size_t>(session.history.count());
    std::span<const double> quantiles(fit.gamma_quantile().data(), count);
    std::span<const double> observed(fit.gamma_ordered_index().data(), count);
    show_probability_plot(session, SavedPlot::kGammaQq, kGammaQqLabels, fit.equiv_expectancy, false,
                          kPlotFileDefault, [quantiles, observed](Graphics& graphics) {
                              draw_qq_crosses(graphics, quantiles, observed);
                          });
}

}  // namespace tvx
