// Times the gamma Q-Q fit at its largest: 1200 observations and all 100
// iterations (every regret 1.2 x ER from EE = 10, so the slope stays near 1.1 to 1.2 and no other
// rule stops the fit), first the iteration alone, then the whole screen
// (sort, question, iteration, Q-Q plot, the 1200-line listing on screen and
// in the output file, the regrets put back in entry order) on a scripted
// keyboard. Prints the mean and the fastest of each, and the peak resident
// memory before and after.
//   tolvanex-bench-gamma-fit [RUNS] [DIR]   (RUNS 20, DIR the current directory)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/gamma_qq_fit.h"
#include "analysis/gamma_qq_iteration.h"
#include "regret/regret_evaluation.h"
#include "script/scripted_front_end.h"
#include "stats/sort_pairs.h"

namespace {

using Clock = std::chrono::steady_clock;

long peak_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Timing {
    double total_ms = 0;
    double fastest_ms = 1e300;
    void add(Clock::duration elapsed) {
        double ms = std::chrono::duration<double, std::milli>(elapsed).count();
        total_ms += ms;
        fastest_ms = std::min(fastest_ms, ms);
    }
};

// 1200 observations of 11.2 against a target of 10: ABSVALUE regrets of
// 1.2, fitted with ER = 1 and VR = 0.1 (EE = 10).
void fitted_session(tvx::Session& session) {
    session.history.obs_count = tvx::MAX_OBSERVATIONS;
    for (int i = 0; i < tvx::MAX_OBSERVATIONS; ++i)
        session.history.var1[static_cast<std::size_t>(i)] = 11.2f;
    session.regret.function = {tvx::RegretType::ABSVALUE, 10.0, 1.0, 1.0};
    session.regret.progress = tvx::RegretProgress::kFitted;
    session.regret.index_fit_done = true;
    session.fit.regret.fill(tvx::evaluate_regret(session.regret.function, 11.2f, 0.0));
    session.fit.objective_er = 1.0;
    session.fit.objective_vr = 0.1;
    session.fit.equiv_expectancy = 10.0;
    session.fit.index_scale = 10.0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::filesystem::path dir = argc > 2 ? argv[2] : std::filesystem::current_path();
    long before = peak_kib();

    tvx::RegretFit fit;
    fit.regret.fill(1.2);
    fit.objective_vr = 0.1;
    Timing iteration;
    int iterations = 0;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        tvx::GammaFitResult result = tvx::fit_gamma_qq(
            fit, tvx::MAX_OBSERVATIONS, tvx::MAX_OBSERVATIONS, [](const tvx::GammaIteration&) {},
            [] { return false; });
        iteration.add(Clock::now() - start);
        iterations = result.iterations;
    }

    tvx::Machine machine;
    tvx::ScriptedFrontEnd keys;
    machine.set_directory(dir);
    machine.set_clock(tvx::make_stepping_clock());
    machine.attach(&keys);
    auto session = std::make_unique<tvx::Session>(machine);
    session->screen_buffers = std::make_unique<tvx::ScreenBuffers>();
    session->console.files.output_stream =
        tvx::FileStream(machine.open_file("gamma-bench.out", "w"));
    if (!session->console.files.output_stream) {
        std::fprintf(stderr, "tolvanex-bench-gamma-fit: cannot write in %s\n", dir.c_str());
        return 1;
    }
    fitted_session(*session);
    Timing screen;
    for (int run = 0; run < runs; ++run) {
        // all order statistics, the key before the plot, the plot's two, the last
        keys.add("{Enter}{Space}{Esc}{Esc}{Space}");
        auto start = Clock::now();
        tvx::gamma_qq_fit(*session);
        screen.add(Clock::now() - start);
        session->console.windows.win_close(session->console.work_window);
    }
    long after = peak_kib();
    session->console.files.output_stream.close();
    // the screen's own count, from its records
    int screen_iterations = 0;
    if (tvx::FileStream records = machine.open_file("gamma-bench.out", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, records.get()) != nullptr)
            std::sscanf(line, "Number of Iterations = %d", &screen_iterations);
    }
    std::filesystem::remove(dir / "gamma-bench.out");

    std::printf("gamma fit, %d observations, %d iterations, %d runs\n", tvx::MAX_OBSERVATIONS,
                iterations, runs);
    std::printf("  iteration alone: mean %.3f ms, fastest %.3f ms\n", iteration.total_ms / runs,
                iteration.fastest_ms);
    std::printf("  whole screen:    mean %.3f ms, fastest %.3f ms (%d iterations)\n",
                screen.total_ms / runs, screen.fastest_ms, screen_iterations);
    std::printf("  final EE %.4f\n", session->fit.equiv_expectancy);
    std::printf("  peak resident memory: %ld KiB at start, %ld KiB after the runs\n", before,
                after);
    bool full =
        iterations == tvx::kMostGammaIterations && screen_iterations == tvx::kMostGammaIterations;
    return full ? 0 : 1;
}
