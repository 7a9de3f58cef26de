// The screen asks for the group size K, forms the composites of K
// consecutive observations, tests their index against the Poisson with the
// composite expectancy, shows the composite P-P plot and lists both curves.
#include "analysis/composite_poisson_fit.h"

#include "analysis/analysis_refusal.h"
#include "analysis/composite_regrets.h"
#include "analysis/ks_test_report.h"
#include "analysis/plot_aside.h"
#include "analysis/regret_rescaling.h"
#include "console/answers/answer_scan.h"
#include "console/answers/line_input.h"
#include "plots/fit_plots.h"

namespace tvx {
namespace {

constexpr int kGroupAnswerLength = 3;

// The group size asked with the one in force as its default; an answer
// that holds no number keeps it.
int ask_group_size(Console& console, TextWindow* window, int per_composite) {
    // The size in force is both the default shown and the variable the answer lands in. It is the
    // function's own copy, so the session's size changes only when the caller stores the result.
    WindowLayer& windows = console.windows;
    windows.win_printf(window, "\n\n\tHow many consecutive Regret values should be Added");
    windows.win_printf(window, "\n\tto form Composite Regrets ? (2 to 10) [%d] : ", per_composite);
    answer_with_default(console, window, AnswerFrom::kKeyboard, EditKind::kInteger, nullptr,
                        kGroupAnswerLength, per_composite);
    // Answers outside the range are moved to its nearest end instead of being asked again: 1
    // becomes 2 and 50 becomes 10.
    return clamp_group_size(per_composite);
}

// False, after saying why, when no composite can be tested.
bool composites_formed_or_refuse(WindowLayer& windows, TextWindow* window,
                                 const CompositeForming& forming, int n, int per_composite) {
    // This case has to be tested first. With no group formed, both counts are 0, so the equality
    // below would also hold and blame the expected counts for what is a shortage of observations.
    if (forming.formed == 0) {
        windows.win_printf(window, "\n\n\tThere are only %d Observations, fewer than the", n);
        windows.win_printf(window, "\n\t%d Regrets to be Added: no Composite can be formed...",
                           per_composite);
    } else if (forming.formed == forming.without_expectancy) {
        // The formed count includes the groups left out, so equality means that none remains. With
        // 12 observations and K = 5 there are 2 groups, and this refusal needs both to lack an
        // expectancy.
        windows.win_printf(window, "\n\n\tThe Expected Counts of every Composite add up to 0,");
        windows.win_printf(window, "\n\tso no Composite has an Index to test...");
    } else {
        return true;
    }
    windows.read_key();
    windows.win_clear(window);
    return false;
}

// The shared report words a significant result itself and returns true. Only a false return leaves
// the wording, and its record, to this screen.
void show_verdict(Session& session, TextWindow* window, const CompositeTest& test) {
    if (report_ks_test(session, window, test.build.ks_statistic, test.critical, test.verdict))
        return;
    WindowLayer& windows = session.console.windows;
    windows.win_printf(window, "\n\tComposite distribution is not significantly");
    windows.win_printf(window, "\n\tdifferent from the fitted Poisson.");
    write_record(session.console.files.output_stream, kCompositeNotSignificantRecord());
}

}  // namespace

void composite_poisson_fit(Session& session) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    const FileStream& output = console.files.output_stream;
    RegretFit& fit = session.fit;
    CompositeFit& composite = session.composite;

    TextWindow* window =
        open_analysis_window(session, console.work_window, " Composite Poisson Lack-of-Fit ");
    // The composites are built from the observations' scaled index values and EE, which the
    // single-regret fit leaves in the session, so that fit has to come first.
    if (!session.regret.index_fit_done) {
        refuse_in_window(windows, window,
                         {"\n\tYou must test Poisson Lack-of-Fit to individual",
                          "\n\tRegrets before testing Composite Lack-of-Fit..."});
        return;
    }
    int n = session.history.count();
    RegretType type = session.regret.function.type;
    windows.win_printf(window, "\n\n\tComposite Regret Calculations...");
    windows.win_printf(window, "\n\n\tNumber of Original Observations = %d", n);
    windows.win_printf(window, "\n\tRegret Type = %d\n", regret_code(type));
    windows.win_printf(window, "\n\tEquivalent Expectancy (Single Obs.) = %8.4lf\n",
                       fit.equiv_expectancy);

    int per_composite = ask_group_size(console, window, session.regret.regrets_per_composite);
    // The clamped size is kept even if the run is refused below, and becomes the default at the
    // next visit.
    session.regret.regrets_per_composite = per_composite;
    windows.win_printf(window, "\tNumber of Regrets per Composite  = %d", per_composite);

    // Only complete groups count: 23 observations with K = 5 give 4 composites, and the last 3
    // observations go unused.
    CompositeForming forming =
        form_composites(composite, fit, session.history, type, per_composite, n);
    if (!composites_formed_or_refuse(windows, window, forming, n, per_composite)) return;
    // With a positive type code the regrets are added and the expectancy is K x EE, so EE = 2.4
    // with K = 5 gives 12. Otherwise counts are added and the expectancy is a mean over the
    // composites, hence the different label below.
    bool regrets = regret_code(type) > 0;
    windows.win_printf(window, "\n\n\tNumber of Composite Observations = %d", composite.comp_count);
    if (regrets)
        windows.win_printf(window, "\n\tComposite Equivalent Expectancy = %8.4lf",
                           composite.comp_expectancy);
    if (forming.without_expectancy > 0)
        windows.win_printf(window,
                           "\n\tComposites left out, their Expected Counts adding up to 0 = %d",
                           forming.without_expectancy);
    // Binning must precede the test, which accumulates these frequencies. An index of 1.237 falls
    // in cell 123 and, with 4 composites, adds 0.25 there.
    bin_composites(composite);
    if (!regrets)
        windows.win_printf(window, "\n\tAverage Composite Expectancy = %8.4lf",
                           composite.comp_expectancy);
    // No Poisson has a mean of 0 or less (expectancies below 0 among the data).
    if (!usable_expectancy(composite.comp_expectancy)) {
        // Up to this point the fit has only been read, so leaving here keeps the Poisson curve and
        // test results of the previous test.
        refuse_in_window(windows, window,
                         {"\n\tERROR: Composite Expectancy must be Strictly Positive..."});
        return;
    }

    windows.win_printf(window, "\n\n\tComposite Poisson Lack-of-Fit...");
    // Recording starts after the last possible refusal, so a refused run leaves no composite
    // heading in the output file.
    if (output) {
        write_record(output, kCompositeFitRecord());
        write_record(output, kCompositeGroupRecord(per_composite));
        write_record(output, kCompositeCountRecord(composite.comp_count));
        write_record(output, kCompositeExpectancyRecord(composite.comp_expectancy));
        windows.hide_cursor();
    }
    // This replaces the Poisson curve and test results held in the fit with the composite ones.
    // The plot and both listings below read them, so they have to come after it.
    CompositeTest test = test_composites_against_poisson(composite, fit);
    show_verdict(session, window, test);

    show_plot_after_key(session, window, {"\n\n\tPress a Key to View the Composite P-P Plot..."},
                        composite_pp_plot);
    show_grid_listing(windows, window, "Index,  CumFreq, and Composite Fit...",
                      composite.CompCumFreq, fit.composite_poisson_cdf());
    if (output) {
        write_grid_listing(output, kCompositeListingRecord, composite.CompObsFreq,
                           composite.CompCumFreq, fit.composite_poisson_cdf());
        windows.hide_cursor();
    }
    windows.win_printf(window, "\n\n\tEnd of Composite Lack-of-Fit Calcs...PRESS a KEY");
    // The closing key wait is skipped while input comes from the regret calcs file.
    if (!console.input.is(console.files.regret_in)) windows.read_key();
}

}  // namespace tvx
