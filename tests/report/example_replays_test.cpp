// The pair examples replayed in batch mode through the analyses they are
// meant for, each ending in a report that holds every analysis.
#include <gtest/gtest.h>

#include "report/session_report.h"
#include "support/session_runner.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

struct Replay {
    const char* name;
    const char* keys;
    std::vector<const char*> headings;
    std::size_t plots;  // drawn from the numbers
};

const std::vector<Replay> kReplays = {
    // the picker's second file; NONCONFORM/EXPTANCY, I, C, Q, then D and C
    {"lots",
     "b{Down}{Enter}{Enter}  {Enter}     rs0y i {Enter} c{Enter}  {Enter} q{Enter}  {Enter} "
     "rd{Enter}{Enter} {Esc}{Enter} c {Esc}{Enter} x",
     {"2. Regret function: NONCEXPT", "3. Regret index Poisson fit", "4. Composite Poisson fit",
      "5. Gamma Q-Q fit", "6. Process capability curves", "7. CC confidence limits"},
     5},
    // the third; QUADRATIC of the length with target 250, I with the offered
    // ER and VR, C, then D
    {"plates",
     "b{Down}{Down}{Enter}{Enter}  {Enter}     rs2y250{Enter} i{Enter}{Enter}n {Enter} "
     "c{Enter}  {Enter} rd{Enter}{Enter} {Esc}{Enter} x",
     {"2. Regret function: QUADRATC", "3. Regret index Poisson fit", "4. Composite Poisson fit",
      "5. Process capability curves"},
     3},
};

TEST(ExampleReplays, EachPairExampleThroughItsAnalyses) {
    for (const Replay& replay : kReplays) {
        SCOPED_TRACE(replay.name);
        testing::TempDir dir;
        for (const auto& entry : fs::directory_iterator(fs::path(TOLVANEX_SOURCE_DIR) / "examples"))
            fs::copy_file(entry.path(), dir.path() / entry.path().filename());
        testing::SessionRun run = testing::run_session(dir.path(), replay.keys);
        ASSERT_FALSE(run.script_ran_out) << run.failure;
        ASSERT_EQ(run.status, 0);
        std::FILE* sink = std::tmpfile();
        ASSERT_EQ(run_report(dir.path(), replay.name, sink, sink), 0);
        std::fclose(sink);
        std::string page = dir.read(std::string(replay.name) + ".html");
        for (const char* heading : replay.headings)
            EXPECT_NE(page.find(std::string("<h2>") + heading), std::string::npos) << heading;
        EXPECT_NE(page.find("<table class=\"histogram\">"), std::string::npos);
        std::size_t plots = 0;
        for (std::size_t at = page.find("<svg "); at != std::string::npos;
             at = page.find("<svg ", at + 1))
            ++plots;
        EXPECT_EQ(plots, replay.plots);
    }
}

}  // namespace
}  // namespace tvx
