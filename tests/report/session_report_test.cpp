// Reports of whole sessions replayed from the examples, and of files that
// cannot be read.
#include "report/session_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "report/output_records.h"
#include "support/png_pixels.h"
#include "support/session_runner.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// diameter.hst replayed through every analysis, each plot saved (S S on
// the capability plots, S at the probability plots' prompt): the index fit
// from diameter.reg (R A), composite, gamma Q-Q, D, C and monitoring of
// diameter.new, then X.
constexpr const char* kDiameterSession =
    "b{Enter}{Enter} {Enter} {Enter}   ra n sdpp{Enter}  c{Enter}  sdcomp{Enter} q{Enter}  "
    "sdqq{Enter} rd{Enter}{Enter} ssdcc{Enter}{Esc}{Enter} c ssdlim{Enter}{Esc}{Enter} "
    "mrb{Enter}n {Enter} ssdmon{Enter}{Esc}{Enter} x";
// diameter.hst replayed, the summary read, then X.
constexpr const char* kDiameterHistoryOnly = "b{Enter}{Enter} {Enter} {Enter}   x";

// Entries land flat in the directory under their own file names. copy_file without options throws
// when the target exists or an entry is not a regular file, so call this once on a fresh directory
// and before anything else creates a file with an example's name.
void copy_examples(const TempDir& dir) {
    for (const auto& entry : fs::directory_iterator(fs::path(TOLVANEX_SOURCE_DIR) / "examples"))
        fs::copy_file(entry.path(), dir.path() / entry.path().filename());
}

// The status starts at -1, a value none of the tests expects, until run_report has returned its
// own.
struct Report {
    int status = -1;
    std::string out, err;
};

// Runs the report with both of its streams captured in memory. open_memstream allocates the
// buffers, and their pointers can be relied on only after a flush or close. That is why both
// streams are closed before the text is copied, and why the buffers are freed here, after the
// copy.
Report make_report(const fs::path& dir, const std::string& name) {
    char* out_text = nullptr;
    char* err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    Report report;
    report.status = run_report(dir, name, out, err);
    std::fclose(out);
    std::fclose(err);
    report.out = out_text;
    report.err = err_text;
    std::free(out_text);
    std::free(err_text);
    return report;
}

// Collects six bits per digit and gives out a byte whenever eight or more are held. "TW" shows it:
// T is 19 and W is 22, so group becomes 19 * 64 + 22 = 1238 with 12 bits held; 1238 >> 4 is 77,
// the letter M, and 4 bits wait for the next digit.
std::vector<std::uint8_t> from_base64(const std::string& text) {
    static const std::string kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        std::size_t digit = kDigits.find(c);
        // The '=' padding is no digit, so decoding ends there, and leftover bits that do not fill
        // a byte are dropped.
        if (digit == std::string::npos) break;
        // Old bits are never masked off. They leave through the top of the unsigned value, and the
        // cast below keeps just the eight bits wanted.
        group = group << 6 | static_cast<std::uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(group >> bits));
        }
    }
    return bytes;
}

// Every blank-separated word of the output file, with the point that ends
// a sentence taken off: where the page's numbers must come from.
std::set<std::string> words_of(const std::string& text) {
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        // The point goes before the semicolon, so "12;." becomes "12". The size checks keep a lone
        // "." or ";" as a word instead of leaving an empty one.
        if (word.size() > 1 && word.back() == '.') word.pop_back();
        if (word.size() > 1 && word.back() == ';') word.pop_back();
        words.insert(word);
    }
    return words;
}

TEST(SessionReport, EverySectionNumberAndPlotOfAFullSession) {
    TempDir dir;
    copy_examples(dir);
    testing::SessionRun run = testing::run_session(dir.path(), kDiameterSession);
    // The checks below read files the session leaves behind, so a script that stopped early must
    // end the test here with its own reason rather than as many missing headings and rows.
    ASSERT_FALSE(run.script_ran_out) << run.failure;
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.farewell.find("Report with saved plots... tolvanex -C "), std::string::npos);

    Report report = make_report(dir.path(), "diameter");
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("diameter.html: 7 analysis records of diameter.out, 6 saved plots"),
              std::string::npos)
        << report.out;
    std::string page = dir.read("diameter.html");
    std::string output = dir.read("diameter.out");

    for (const char* heading :
         {"<h2>1. Regret function: INVTNORM</h2>", "<h2>2. Regret index Poisson fit</h2>",
          "<h2>3. Composite Poisson fit</h2>", "<h2>4. Gamma Q-Q fit</h2>",
          "<h2>5. Process capability curves</h2>", "<h2>6. CC confidence limits</h2>",
          "<h2>7. Capability monitoring</h2>", "<h3>Histogram of diameter</h3>"})
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    // The page has to stand on its own: no scripts and no sources fetched over http. The plots are
    // read further down from base64 data within the page itself.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("src=\"http"), std::string::npos);

    // each row of every listing, cell by cell and in order
    std::istringstream lines(output);
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string cells, word;
        bool numbers = true;
        while (numbers && words >> word) {
            // A word of digits, signs and points counts as a number. The first other word stops
            // the loop, and the whole line is then passed over, although that word has already
            // been added to cells.
            numbers = word.find_first_not_of("-0123456789.") == std::string::npos;
            cells += "<td class=\"n\">" + word + "</td>";
        }
        // Words that are dots alone pass the character test above, so lines with "..." need their
        // own exclusion. Empty lines leave cells empty and are skipped as well.
        if (!numbers || cells.empty() || line.find("...") != std::string::npos) continue;
        ++rows;
        // Searching for the complete row checks cell order and row bounds together: "1 0.5" must
        // appear as two adjoining cells directly between <tr> and </tr>, with no further cell on
        // either side.
        EXPECT_NE(page.find("<tr>" + cells + "</tr>"), std::string::npos) << line;
    }
    // Without this floor the loop would also pass if its filter let no line through.
    EXPECT_GT(rows, 400);
    // and every number of the page (but the histograms') is a word of the file
    std::set<std::string> words = words_of(output);
    const std::string kCell = "<td class=\"n\">";
    for (std::size_t at = page.find(kCell); at != std::string::npos; at = page.find(kCell, at)) {
        // Moving past the tag lets the next search go on from here; otherwise find would return
        // the same cell for ever.
        at += kCell.size();
        std::string number = page.substr(at, page.find('<', at) - at);
        EXPECT_TRUE(words.count(number)) << number;
    }

    // the plots in the order they were saved, under their titles, pixel for
    // pixel the session's PNG copies
    const std::vector<std::pair<std::string, std::string>> kPlots = {
        {"dpp", "Probability Plot of Cumulative Frequencies at Poisson Equivalent Expectancy"},
        {"dcomp", "Probability Plot of Cumulative Frequencies at Poisson Composite Expectancy"},
        {"dqq",
         "Probability Plot of Regret Order Statistics and Gamma Quantiles at Equivalent "
         "Expectancy"},
        {"dcc", "Cumulative Capability Curves"},
        {"dlim", "CC curve Confidence Limits"},
        {"dmon", "Cumulative Capability Monitoring"},
    };
    std::size_t k = 0;
    // The marker is 13 characters long: 8 for <figure>, one line break and 4 for <h3>. The
    // additions of 13, 7 and 12 below step over the marker, "base64," and <figcaption>, so they
    // must change along with those strings.
    for (std::size_t at = page.find("<figure>\n<h3>"); at != std::string::npos;
         at = page.find("<figure>\n<h3>", at), ++k) {
        // This has to be an assertion that ends the test, because kPlots[k] is read below and a
        // surplus figure would index past the end.
        ASSERT_LT(k, kPlots.size());
        at += 13;
        std::string title = page.substr(at, page.find("</h3>", at) - at);
        std::size_t data = page.find("base64,", at) + 7;
        std::string encoded = page.substr(data, page.find('"', data) - data);
        std::size_t caption = page.find("<figcaption>", data) + 12;
        // The caption begins with the name of the picture file, which ends at the first comma.
        std::string file = page.substr(caption, page.find(',', caption) - caption);
        EXPECT_EQ(title, kPlots[k].second);
        EXPECT_EQ(file, kPlots[k].first + ".pcx");
        // Both pictures are decoded before they are compared, so the two PNG files may differ in
        // compression as long as the pixels agree.
        testing::PngPixels shown = testing::read_png(from_base64(encoded));
        testing::PngPixels saved = testing::read_png(dir.path() / (kPlots[k].first + ".png"));
        ASSERT_EQ(shown.width, 320);
        ASSERT_EQ(shown.height, 200);
        EXPECT_EQ(shown.rgb, saved.rgb) << kPlots[k].first;
    }
    // The loop itself notices surplus figures only; this catches missing ones.
    EXPECT_EQ(k, kPlots.size());

    // an output file cut after any of its lines is still one a session
    // could have left
    SessionOutput parsed;
    std::string problem;
    // Each prefix ends just behind a line break, so "a\nb\n" is tried as "a\n" and then as
    // "a\nb\n". The same parsed object is handed to each call, so a reader that failed to cope
    // with earlier contents could show up here too.
    for (std::size_t end = output.find('\n'); end != std::string::npos;
         end = output.find('\n', end + 1))
        EXPECT_TRUE(
            read_session_output(std::string_view(output).substr(0, end + 1), parsed, problem))
            << problem;
}

TEST(SessionReport, ASessionWithOnlyAHistory) {
    TempDir dir;
    copy_examples(dir);
    ASSERT_EQ(testing::run_session(dir.path(), kDiameterHistoryOnly).status, 0);
    // The name is given with its extension here and without it further down; both forms must lead
    // to diameter.html.
    Report report = make_report(dir.path(), "diameter.out");
    ASSERT_EQ(report.status, 0) << report.err;
    std::string page = dir.read("diameter.html");
    EXPECT_NE(page.find("<h3>Sample statistics of diameter</h3>"), std::string::npos);
    EXPECT_NE(page.find("<h3>Histogram of diameter</h3>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"n\">0.03128566</td>"), std::string::npos);
    // Without analysis records there must be no numbered section and no heading for plots, not
    // even an empty one.
    for (const char* absent : {"<h2>1.", "Saved plots", "Regret function"})
        EXPECT_EQ(page.find(absent), std::string::npos) << absent;

    // a history file of another session gives no histogram, and says so
    dir.write("diameter.hst", dir.read("plates.hst"));
    // A history that does not match costs the report its histogram but not its success: the status
    // stays 0 and the page is written anew.
    ASSERT_EQ(make_report(dir.path(), "diameter").status, 0);
    page = dir.read("diameter.html");
    EXPECT_EQ(page.find("Histogram of"), std::string::npos);
    EXPECT_NE(page.find("diameter.hst does not hold the history that diameter.out describes"),
              std::string::npos);
}

// Each case gets its own directory with a finished session, in which spoil then damages one input.
// The report must fail as a whole, naming the file at fault, and must leave the page from before
// as it was.
TEST(SessionReport, AFileItCannotReadIsNamedAndNothingIsWritten) {
    struct Case {
        const char* what;
        // Called after the session has run, so it can change files the session wrote as well as
        // the copied examples.
        std::function<void(const TempDir&)> spoil;
        const char* message;
    };
    const std::vector<Case> kCases = {
        {"no output file", [](const TempDir& dir) { fs::remove(dir.path() / "diameter.out"); },
         "diameter.out: No such file or directory"},
        {"a line no session writes",
         [](const TempDir& dir) {
             dir.write("diameter.out", dir.read("diameter.out") + "Slope =  0.9\n");
         },
         "diameter.out: not a whole TolVanex output file (line 14: \"Slope =  0.9\" stands "
         "outside a gamma fit)"},
        {"bytes that are no text",
         [](const TempDir& dir) { dir.write("diameter.out", std::string("1\0\x01", 3)); },
         "diameter.out: not a whole TolVanex output file (line 1 holds bytes that are not text)"},
        {"an empty output file", [](const TempDir& dir) { dir.write("diameter.out", ""); },
         "diameter.out: not a whole TolVanex output file (it holds no record of a session)"},
        {"a history file that is not one",
         [](const TempDir& dir) { dir.write("diameter.hst", "PK\x03\x04"); },
         "diameter.hst: not a history file (its first line holds no number of values per "
         "observation)"},
        {"a picture cut short",
         [](const TempDir& dir) {
             // A PCX header is 128 bytes long; the fields not set below stay zero.
             std::string header(128, '\0');
             header[0] = 0x0A, header[1] = 5, header[2] = 1, header[3] = 2;
             // The right edge is stored low byte first: 319 is 0x013F, giving 0x3F and then 1. The
             // bottom edge of 199 fits in one byte.
             header[8] = static_cast<char>(319 & 0xFF), header[9] = 1,
             header[10] = static_cast<char>(199);
             // One plane of 80 bytes a line, which is 320 pixels at two bits each. The data added
             // below cannot fill even the first of these lines.
             header[65] = 1, header[66] = 80;
             dir.write("cut.pcx", header + "\xC5\x00");
         },
         "cut.pcx: it ends before its 200 scan lines"},
        {"a directory for the new data",
         [](const TempDir& dir) {
             // The example file has to go first, since a directory cannot be created over a
             // regular file of the same name.
             fs::remove(dir.path() / "diameter.new");
             fs::create_directory(dir.path() / "diameter.new");
         },
         "diameter.new: it is not a regular file"},
    };
    for (const Case& spoiled : kCases) {
        SCOPED_TRACE(spoiled.what);
        TempDir dir;
        copy_examples(dir);
        ASSERT_EQ(testing::run_session(dir.path(), kDiameterHistoryOnly).status, 0);
        // Planted before the damage is done, so that the check at the end can tell an untouched
        // page from one that was emptied, removed or rewritten.
        dir.write("diameter.html", "an older report");
        spoiled.spoil(dir);
        Report report = make_report(dir.path(), "diameter");
        EXPECT_EQ(report.status, 1);
        EXPECT_EQ(report.out, "");
        // The whole of the error text is compared, so a second message or a missing line end fails
        // the case too.
        EXPECT_EQ(report.err, std::string("tolvanex: cannot make the report: ") + spoiled.message +
                                  "; nothing written\n");
        EXPECT_EQ(dir.read("diameter.html"), "an older report");
        // A page begun under this name must not be left lying beside the old report.
        EXPECT_FALSE(dir.exists("diameter.html.part"));
    }
}

}  // namespace
}  // namespace tvx
