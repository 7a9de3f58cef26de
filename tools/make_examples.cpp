// Writes the example files that `tolvanex examples` hands out: histories,
// a regret calcs file and a new-data file, each exactly as a keyboard
// session (or the regret dialogue) would have written it for the same
// answers. The values are drawn from a fixed seed, so the files come out
// the same on every run; examples/README.md tells what each one is for.
//   tolvanex-make-examples DIRECTORY
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/answers/answer_scan.h"
#include "console/files/history_records.h"
#include "console/files/regret_calcs_records.h"
#include "pc/standard_output.h"
#include "regret/regret_evaluation.h"
#include "stats/sample_statistics.h"

namespace {

constexpr std::uint64_t kSeed = 1986;

// SplitMix64: a generator defined by its arithmetic alone, so that every
// platform draws the same numbers (the standard distributions may differ).
class Draws {
  public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    // uniform on (0, 1)
    double uniform() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return (static_cast<double>(z >> 11) + 0.5) / 9007199254740992.0;
    }
    // Box-Muller, one value a pair of draws
    double normal(double mean, double sd) {
        double u = uniform(), v = uniform();
        return mean + sd * std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
    // Knuth's product of uniforms; the means here are small
    int poisson(double mean) {
        double limit = std::exp(-mean), product = uniform();
        int count = 0;
        while (product > limit) {
            product *= uniform();
            ++count;
        }
        return count;
    }

  private:
    std::uint64_t state_;
};

// A value as a gauge shows it, to two decimals.
double to_hundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

struct Observation {
    double first = 0.0, second = 0.0;
};

// The history file of a keyboard session that typed these values and q.
std::string history_text(const std::vector<std::string>& names,
                         const std::vector<Observation>& values) {
    bool pairs = names.size() == 2;
    std::string text = tvx::values_per_obs_record(pairs ? 2 : 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        text += tvx::variable_name_record(static_cast<int>(i) + 1, names[i]);
    for (const Observation& value : values)
        text += tvx::observation_record(static_cast<float>(value.first),
                                        static_cast<float>(value.second), pairs);
    return text + tvx::quit_record("q");
}

// A turned diameter, nominal 40.00 mm, from a process a little off centre.
std::vector<Observation> turned_diameters(Draws& draws, int count, double mean) {
    std::vector<Observation> values;
    for (int i = 0; i < count; ++i)
        values.push_back({to_hundredths(draws.normal(mean, 0.03)), 0.0});
    return values;
}

// Sawn plates: length 250 mm and width 120 mm, the width following the
// length a little (one fence setting for both cuts).
std::vector<Observation> plate_sizes(Draws& draws, int count) {
    std::vector<Observation> values;
    for (int i = 0; i < count; ++i) {
        double length = draws.normal(250.05, 0.35);
        double width = 120.0 + 0.3 * (length - 250.05) + draws.normal(0.0, 0.25);
        values.push_back({to_hundredths(length), to_hundredths(width)});
    }
    return values;
}

// Inspected lots: nonconforming items found, and the number expected for
// the lot's size at a rate of 0.8 %; the rate itself varies from lot to lot.
std::vector<Observation> inspected_lots(Draws& draws, int count) {
    std::vector<Observation> values;
    for (int i = 0; i < count; ++i) {
        int size = 200 + 50 * static_cast<int>(draws.uniform() * 13.0);
        double expected = size * 0.008;
        double rate_factor = std::exp(draws.normal(0.0, 0.25));
        values.push_back(
            {static_cast<double>(draws.poisson(expected * rate_factor)), to_hundredths(expected)});
    }
    return values;
}

// The regret calcs lines of INVERTED NORMAL with this target and
// half-width, then ER and VR as a user gives them who types the observed
// mean regret as the screen shows it and takes the VR offered.
std::string regret_calcs_text(const std::vector<Observation>& values, double target,
                              double half_width) {
    tvx::RegretSpec function;
    function.type = tvx::RegretType::INVTNORM;
    function.target = target;
    function.parm1 = half_width;
    // the regrets of the values as the replay holds them: floats, read back
    // from two decimals
    std::vector<double> regrets;
    for (const Observation& value : values)
        regrets.push_back(tvx::evaluate_regret(function, static_cast<float>(value.first), 0.0));
    double mean = tvx::sample_mean(regrets);
    double variance = tvx::sample_variance(regrets, mean);
    double er = 0.0;
    tvx::scan_double(tvx::string_printf("%8.3lf", mean).c_str(), er);
    double vr = (er / mean) * (er / mean) * variance;
    return tvx::regret_choice_record(tvx::regret_code(function.type)) +
           tvx::regret_number_record(target) + tvx::regret_number_record(half_width) +
           tvx::regret_number_record(er) + tvx::regret_number_record(vr);
}

// The new-data file of keyboard monitoring that took these values and q.
std::string new_data_text(const std::vector<Observation>& values) {
    std::string text;
    for (const Observation& value : values)
        text += tvx::observation_record(static_cast<float>(value.first), 0.0f, false);
    return text + tvx::quit_record("q");
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tolvanex-make-examples: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    std::filesystem::path directory = argv[1];
    Draws draws(kSeed);
    std::vector<Observation> diameters = turned_diameters(draws, 125, 40.006);
    std::string diameter = history_text({"diameter"}, diameters);
    std::string monitoring = new_data_text(turned_diameters(draws, 40, 40.018));
    std::string plates = history_text({"length", "width"}, plate_sizes(draws, 100));
    std::string lots = history_text({"defects", "expected"}, inspected_lots(draws, 80));
    bool written =
        write_file(directory / "diameter.hst", diameter) &&
        write_file(directory / "diameter.reg", regret_calcs_text(diameters, 40.0, 0.05)) &&
        write_file(directory / "diameter.new", monitoring) &&
        write_file(directory / "plates.hst", plates) && write_file(directory / "lots.hst", lots);
    return written ? 0 : 1;
}
