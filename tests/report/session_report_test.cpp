// Reports of whole sessions replayed from the examples: copied elsewhere as
// an archive would unpack them, cut short, beside another session's
// history, beside a planted link, and files that cannot be read.
#include "report/session_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "report/session_output.h"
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
// The history typed, under deviations from an EWMA of weight 0.3 and no
// start-up value (the first value is used for it), then X.
constexpr const char* kMovingSession =
    "Kms{Enter}{Enter} 130.3{Enter}{Enter}gauge{Enter} n10.5{Enter}11{Enter}12.25{Enter}"
    "9.75{Enter}10{Enter}13{Enter}11.5{Enter}10.8{Enter}q{Enter}      x";

// The names are copied flat into dir. The throwing form of copy_file is used without options, so a
// name that is already there, or an entry that is not a plain file, ends the test with an
// exception. Call it on a fresh directory, before a session is run in it.
void copy_examples(const TempDir& dir) {
    for (const auto& entry : fs::directory_iterator(fs::path(TOLVANEX_SOURCE_DIR) / "examples"))
        fs::copy_file(entry.path(), dir.path() / entry.path().filename());
}

// The files of one session, as an archive unpacks them elsewhere: created
// now, all with the same change time, long before.
void unpack(const fs::path& from, const TempDir& to) {
    // The ASSERT_EQ below ends only this function when it fails. The failure is recorded, but the
    // calling test carries on with the files copied so far.
    for (const auto& entry : fs::directory_iterator(from)) {
        fs::path copy = to.path() / entry.path().filename();
        fs::copy_file(entry.path(), copy);
        // The first element sets the access time and the second the modification time. With one
        // time on all the files, neither their age nor their order in time can tell the report
        // which plot belongs where, so it has to go by what the files hold.
        timespec times[2] = {{978307200, 0}, {978307200, 0}};  // 2001-01-01
        ASSERT_EQ(::utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
    }
}

// What one call of run_report gave back. The status stays -1 until the call has returned.
struct Report {
    int status = -1;
    std::string out, err;
};

// Runs the report with both of its streams going to memory, so that a test can compare the exact
// text without touching the process's own stdout and stderr.
Report make_report(const fs::path& dir, const std::string& name) {
    char* out_text = nullptr;
    char* err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    Report report;
    report.status = run_report(dir, name, out, err);
    // The streams are closed before the texts are read, because open_memstream promises a valid
    // pointer only after a flush or a close. The buffers then belong to the caller and are freed
    // below, once their text is copied. A stream that got nothing still gives an empty string,
    // which the tests of refusals compare with.
    std::fclose(out);
    std::fclose(err);
    report.out = out_text;
    report.err = err_text;
    std::free(out_text);
    std::free(err_text);
    return report;
}

// Each digit adds 6 bits at the low end of group, and whenever 8 or more are waiting the topmost 8
// go out as a byte. For "TWE=" the digits are 19, 22 and 4: after the second, 12 bits wait and 77
// goes out, leaving 4; after the third, 10 wait and 97 goes out, leaving 2, which are dropped. The
// result is "Ma".
std::vector<std::uint8_t> from_base64(const std::string& text) {
    static const std::string kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        std::size_t digit = kDigits.find(c);
        // The padding sign is no digit, so it ends the data, as would a line break or any other
        // foreign character.
        if (digit == std::string::npos) break;
        group = group << 6 | static_cast<std::uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // group is not masked: bits already given out stay above the waiting ones, and the
            // cast to 8 bits drops them. At most 12 bits wait at a time, so the shifts of the
            // unsigned 32-bit value lose nothing that is still needed.
            bytes.push_back(static_cast<std::uint8_t>(group >> bits));
        }
    }
    return bytes;
}

// Every blank-separated word of the output file, with the point that ends
// a sentence taken off: where the page's numbers must come from.
std::set<std::string> words_of(const std::string& text) {
    // A set is enough, since the caller asks only whether a number occurs, not where or how often.
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        // At most one point and then one semicolon are taken off, in that order, so "12;." becomes
        // "12" while "12.;" becomes "12.". A word of a single character is kept as it is.
        if (word.size() > 1 && word.back() == '.') word.pop_back();
        if (word.size() > 1 && word.back() == ';') word.pop_back();
        words.insert(word);
    }
    return words;
}

// The search goes on one character after the start of the last match, so overlapping matches count
// too: "aa" is found twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The sessions are played once, each test reports on copies of their files.
class SessionReport : public ::testing::Test {
  protected:
    // Two directories are made: full_ with all the analyses and six saved plots, and history_only_
    // with nothing beyond the summary, for the tests that need just a short valid session. A
    // failed ASSERT returns at once and leaves the later pointer null.
    static void SetUpTestSuite() {
        full_ = new TempDir;
        copy_examples(*full_);
        testing::SessionRun run = testing::run_session(full_->path(), kDiameterSession);
        ASSERT_FALSE(run.script_ran_out) << run.failure;
        ASSERT_EQ(run.status, 0);
        history_only_ = new TempDir;
        copy_examples(*history_only_);
        ASSERT_EQ(testing::run_session(history_only_->path(), kDiameterHistoryOnly).status, 0);
    }
    // Deleting a null pointer does nothing, so this also works after a set-up that stopped
    // halfway.
    static void TearDownTestSuite() {
        delete full_;
        delete history_only_;
    }
    // Shared by all the tests of the suite, which therefore only read them or copy from them. A
    // test that wrote here would change what the tests after it see.
    static TempDir* full_;
    static TempDir* history_only_;
};

// Null until SetUpTestSuite fills them, since the sessions cannot be run during static
// initialisation and be checked with ASSERT.
TempDir* SessionReport::full_ = nullptr;
TempDir* SessionReport::history_only_ = nullptr;

// The page is compared with the output file in both directions: each listed row must be on the
// page, and each number cell of the page must be in the file. After that the saved plots are
// matched with their titles, sections and pixels.
TEST_F(SessionReport, AWholeSessionUnpackedElsewhere) {
    TempDir dir;
    unpack(full_->path(), dir);
    Report report = make_report(dir.path(), "diameter");
    ASSERT_EQ(report.status, 0) << report.err;
    // The seven records are sections 2 to 8 of the page, as section 1 is the history. The six
    // plots are those the session saved at sections 3 to 8.
    EXPECT_NE(report.out.find("diameter.html: 7 analysis records of diameter.out, 6 saved plots"),
              std::string::npos)
        << report.out;
    std::string page = dir.read("diameter.html");
    std::string output = dir.read("diameter.out");

    // the summary first, linked to every section
    std::size_t summary = page.find("<section id=\"summary\">");
    std::size_t history = page.find("<section id=\"s1\">");
    ASSERT_NE(summary, std::string::npos);
    // The order is asserted before the subtraction below, which is unsigned and would wrap if the
    // summary came second.
    ASSERT_LT(summary, history);
    // Only the text from the summary up to section 1 is searched for the values, because most of
    // them could also be found further down and would then prove nothing about the summary.
    std::string glance = page.substr(summary, history - summary);
    for (const char* part :
         {"INVTNORM", "TARGET <span class=\"v\">40.0000</span>", "0.2110", "0.0464", "0.9595",
          "0.27908", "Lack of fit highly significant at the 1% level", "0.16475",
          "Not significantly different from the fitted Poisson",
          "first value <span "
          "class=\"v\">40.00</span>, its last <span class=\"v\">39.96</span>",
          "<td class=\"n\">0.53600</td>", "<td class=\"n\">0.406</td>", "40 new values"})
        EXPECT_NE(glance.find(part), std::string::npos) << part;
    for (int s = 1; s <= 8; ++s)
        EXPECT_NE(glance.find("href=\"#s" + std::to_string(s) + "\""), std::string::npos) << s;

    for (const char* heading :
         {"<h2>2. Regret function: INVTNORM</h2>", "<h2>3. Regret index Poisson fit</h2>",
          "<h2>4. Composite Poisson fit</h2>", "<h2>5. Gamma Q-Q fit</h2>",
          "<h2>6. Process capability curves</h2>", "<h2>7. CC confidence limits</h2>",
          "<h2>8. Capability monitoring</h2>", "<section id=\"glossary\">", "<dt id=\"g-exptc\">",
          "<dt id=\"g-noncf\">", "<dt id=\"g-ee\">", "<table class=\"histogram\">"})
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    // a plot drawn from the numbers beside each analysis but the regret function
    EXPECT_EQ(count_of(page, "<svg "), 6u);
    // The plot must come before the end of its own section, or a plot of a later section would do
    // for one that has none. With six plots counted above and six sections here, each section
    // holds exactly one.
    for (int s = 3; s <= 8; ++s) {
        std::size_t at = page.find("<section id=\"s" + std::to_string(s) + "\"");
        EXPECT_NE(page.find("<svg ", at), std::string::npos);
        EXPECT_LT(page.find("<svg ", at), page.find("</section>", at)) << s;
    }
    // The page has to work from a single file: no script, and no picture fetched over the network.
    // The saved plots are embedded as base64 data, which is read back below.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("src=\"http"), std::string::npos);

    // each row of every listing, cell by cell and in order
    std::istringstream lines(output);
    // Counted so that the loop cannot pass by finding no rows at all, for instance after a change
    // to how the listings are laid out.
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string cells, word;
        bool numbers = true;
        while (numbers && words >> word) {
            // A word counts as a number if it has only digits, points and minus signs. A line of
            // "1  39.96" gives two cells, to be found side by side in one table row. The first
            // other word ends the loop, and the line is then passed over.
            numbers = word.find_first_not_of("-0123456789.") == std::string::npos;
            cells += "<td class=\"n\">" + word + "</td>";
        }
        // Blank lines leave cells empty. Dots in a row would pass as a number above, so lines that
        // hold "..." are excluded here by name.
        if (!numbers || cells.empty() || line.find("...") != std::string::npos) continue;
        ++rows;
        EXPECT_NE(page.find("<tr>" + cells + "</tr>"), std::string::npos) << line;
    }
    EXPECT_GT(rows, 400);
    // and every number of the page said to be the file's is a word of the file
    std::set<std::string> words = words_of(output);
    const std::string kCell = "<td class=\"n\">";
    // The loop has no step of its own: the body moves past the opening tag, so the next search
    // starts beyond the cell just read.
    for (std::size_t at = page.find(kCell); at != std::string::npos; at = page.find(kCell, at)) {
        at += kCell.size();
        std::string number = page.substr(at, page.find('<', at) - at);
        // The texts are compared, not the values, so a number that the page rounded or padded
        // differently, such as 40.0 for 40.00, fails.
        EXPECT_TRUE(words.count(number)) << number;
    }

    // the saved plots found by what they are, in the order they were saved,
    // each under its title and with its section, pixel for pixel the
    // session's pictures
    struct Plot {
        const char* file;
        const char* title;
        int section;
    };
    const Plot kPlots[] = {
        {"dpp", "Probability Plot of Cumulative Frequencies at Poisson Equivalent Expectancy", 3},
        {"dcomp", "Probability Plot of Cumulative Frequencies at Poisson Composite Expectancy", 4},
        {"dqq",
         "Probability Plot of Regret Order Statistics and Gamma Quantiles at Equivalent "
         "Expectancy",
         5},
        {"dcc", "Cumulative Capability Curves", 6},
        {"dlim", "CC curve Confidence Limits", 7},
        {"dmon", "Cumulative Capability Monitoring", 8},
    };
    std::size_t k = 0;
    const std::string kFigure = "<figure class=\"saved\"";
    for (std::size_t at = page.find(kFigure); at != std::string::npos;
         at = page.find(kFigure, at + 1), ++k) {
        // This must be fatal: one figure too many would index past the end of kPlots.
        ASSERT_LT(k, std::size(kPlots));
        std::string heading = "<h3>A." + std::to_string(k + 1) + " " + kPlots[k].title + "</h3>";
        // The expected heading has to be the first h3 after this figure begins, so the right title
        // under some other figure is not accepted.
        EXPECT_EQ(page.find(heading, at), page.find("<h3>", at)) << heading;
        // 7 is the length of "base64," and 12, below, that of "<figcaption>", so both positions
        // are just behind the text searched for. The data runs up to the quote that closes the
        // attribute.
        std::size_t data = page.find("base64,", at) + 7;
        std::string encoded = page.substr(data, page.find('"', data) - data);
        std::size_t caption = page.find("<figcaption>", data) + 12;
        std::string text = page.substr(caption, page.find("</figcaption>", caption) - caption);
        // rfind with position 0 looks at the very start only, so this asks that the caption begins
        // with the file's name. The link to the section may stand anywhere in it.
        EXPECT_EQ(text.rfind(std::string(kPlots[k].file) + ".pcx, saved ", 0), 0u) << text;
        EXPECT_NE(text.find("the plot of <a href=\"#s" + std::to_string(kPlots[k].section)),
                  std::string::npos)
            << text;
        // Decoded pixels are compared, so the embedded picture may be compressed differently from
        // the PNG file that the session left beside its PCX file.
        testing::PngPixels shown = testing::read_png(from_base64(encoded));
        testing::PngPixels saved =
            testing::read_png(dir.path() / (std::string(kPlots[k].file) + ".png"));
        ASSERT_EQ(shown.width, 320);
        ASSERT_EQ(shown.height, 200);
        EXPECT_EQ(shown.rgb, saved.rgb) << kPlots[k].file;
    }
    // The loop ends quietly when there are too few figures, so the number is checked here.
    EXPECT_EQ(k, std::size(kPlots));
}

// Where a cut of the output file is still a file that a session could
// have left: after data entry, after the summary and after each analysis.
TEST_F(SessionReport, ACutOutputFileIsRefusedUnlessItEndsBetweenAnalyses) {
    std::string output = full_->read("diameter.out");
    SessionOutput whole;
    std::string problem;
    ASSERT_TRUE(read_session_output(output, whole, problem)) << problem;
    // The boundaries are byte counts, in the order named above: 175 after data entry, the
    // beginning of the first section after the summary, and then the end of each section.
    std::set<std::size_t> boundaries = {175, whole.sections.front().begin};
    for (const OutputSection& section : whole.sections)
        boundaries.insert(section.end);
    std::set<std::size_t> accepted;
    for (std::size_t end = output.find('\n'); end != std::string::npos;
         end = output.find('\n', end + 1)) {
        // For the first line rfind gives npos, and npos + 1 wraps to 0, which is where that line
        // starts.
        std::size_t line_start = output.rfind('\n', end - 1) + 1;
        // Each line is cut twice, once just behind its line break and once in its middle. A line
        // from 100 with its break at 120 gives cuts of 121 and 110 bytes.
        for (std::size_t cut : {end + 1, (line_start + end) / 2}) {
            SessionOutput parsed;
            std::string why;
            if (read_session_output(std::string_view(output).substr(0, cut), parsed, why))
                accepted.insert(cut);
            else
                EXPECT_EQ(why.rfind("line ", 0), 0u) << why;
        }
    }
    // Equality of the sets tests both sides: no boundary is refused, and no other cut that was
    // tried is accepted.
    EXPECT_EQ(accepted, boundaries);

    // and as the user meets it: the line named, status 1, nothing written
    struct Cut {
        std::size_t bytes;
        const char* message;
    };
    // The places are searched for in the output rather than written as numbers, but the messages
    // name fixed lines, so a change to the session's keys or examples changes them. The second and
    // third cuts differ by one byte: without it the reader finds no further record begun, with it
    // a record broken off. The last cut keeps the five characters "CC Co", which the message
    // quotes.
    const Cut kCuts[] = {
        {output.size() * 4 / 10,
         "line 177: the file ends in the middle of a record (\"   29  \") of the gamma Q-Q fit "
         "that begins at line 139"},
        {output.find("Final Slope") - 1,
         "line 145: the file ends inside the gamma Q-Q fit that begins at line 139, before the "
         "final slope"},
        {output.find("Final Slope"),
         "line 145: the file ends in the middle of the record after \"Number of Iterations = "
         "1\", inside the gamma Q-Q fit that begins at line 139"},
        {output.find("CC Confidence") + 5,
         "line 404: the file ends in the middle of a record (\"CC Co\")"},
    };
    for (const Cut& cut : kCuts) {
        TempDir dir;
        unpack(full_->path(), dir);
        dir.write("diameter.out", output.substr(0, cut.bytes));
        // An older report lies in place, so that a report that was emptied, removed or half
        // written can be told from one that was left alone.
        dir.write("diameter.html", "an older report");
        Report report = make_report(dir.path(), "diameter");
        EXPECT_EQ(report.status, 1);
        EXPECT_NE(report.err.find(std::string("diameter.out: not a whole TolVanex output file (") +
                                  cut.message),
                  std::string::npos)
            << report.err;
        EXPECT_EQ(dir.read("diameter.html"), "an older report");
    }
}

TEST_F(SessionReport, AHistoryThatIsNotThisSessionsGivesNoHistogramAndSaysWhy) {
    struct Case {
        const char* what;
        // Gets the true history and returns the text to put in its place. An empty result stands
        // for the history of the plates example, which is in the same directory.
        std::function<std::string(const std::string& history)> history;
        const char* why;
    };
    const std::vector<Case> kCases = {
        {"another session's", [](const std::string&) { return std::string(); },
         "it holds 2 values an observation where the output file has 1"},
        {"one value changed",
         [](const std::string& history) {
             std::string changed = history;
             // Only the first 40.03 is changed. Raising one of the 125 values by 0.01 raises the
             // mean by 0.01 / 125 = 0.00008, from 40.00936 to 40.00944, so the check must notice a
             // difference in the fifth decimal.
             changed.replace(changed.find(" 40.03"), 6, " 40.04");
             return changed;
         },
         "the mean of its values of diameter is 40.00944 where the output file has 40.00936"},
        {"cut short",
         [](const std::string& history) { return history.substr(0, history.size() / 2); },
         "it gives 57 observations where the output file counts 125"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        unpack(history_only_->path(), dir);
        std::string history = c.history(dir.read("diameter.hst"));
        dir.write("diameter.hst", history.empty() ? dir.read("plates.hst") : history);
        // A history that does not match is no reason to refuse: the report is still made with
        // status 0, and the reason stands where the histograms would be.
        ASSERT_EQ(make_report(dir.path(), "diameter").status, 0);
        std::string page = dir.read("diameter.html");
        EXPECT_EQ(page.find("class=\"histogram\""), std::string::npos);
        EXPECT_NE(page.find(std::string("No histograms: diameter.hst is not the history that "
                                        "diameter.out describes (") +
                            c.why + ")."),
                  std::string::npos);
    }

    // a moving statistic is formed again from the values as entered, the
    // first of them taken for the start-up value
    TempDir dir;
    // This directory starts without the examples, as the session types its eight values itself.
    // Both histograms appear only if the report accepts the history as the one the output
    // describes.
    ASSERT_EQ(testing::run_session(dir.path(), kMovingSession).status, 0);
    ASSERT_EQ(make_report(dir.path(), "ms").status, 0);
    std::string page = dir.read("ms.html");
    EXPECT_EQ(count_of(page, "class=\"histogram\""), 2u);
    EXPECT_EQ(page.find("No histograms"), std::string::npos);
}

TEST_F(SessionReport, APlantedLinkIsNeverWrittenThrough) {
    TempDir dir;
    unpack(history_only_->path(), dir);
    dir.write("victim", "kept");
    dir.write("target", "kept too");
    // One link stands at the report's own name and one at the name with ".part", each leading to a
    // file whose text shows whether anything was written through it.
    fs::create_symlink(dir.path() / "victim", dir.path() / "diameter.html.part");
    fs::create_symlink(dir.path() / "target", dir.path() / "diameter.html");
    ASSERT_EQ(make_report(dir.path(), "diameter").status, 0);
    EXPECT_EQ(dir.read("victim"), "kept");
    EXPECT_EQ(dir.read("target"), "kept too");
    // symlink_status looks at the name itself. A function that follows links would call the link
    // to the target a regular file too, and the test would pass without the link having been
    // replaced.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / "diameter.html")));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "diameter.html.part"));
    struct stat info {};
    ASSERT_EQ(::stat((dir.path() / "diameter.html").c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IRGRP, 0u);  // read like the session's other files
    // Whatever name the report was first written under must be gone. Only the finished page and
    // the planted link, which is left as it was, may begin with "diameter.html".
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "diameter.html" || name == "diameter.html.part" ||
                    name.rfind("diameter.html", 0) != 0)
            << name << " left behind";
    }
}

TEST(SessionReportRepeats, AListingOrPlotShownBeforeIsNamedNotRepeated) {
    // the capability curves three times over, as the session wrote them
    TempDir dir;
    copy_examples(dir);
    testing::SessionRun run = testing::run_session(
        dir.path(),
        "b{Enter}{Enter} {Enter} {Enter}   ra n {Enter}  rd{Enter}{Enter} {Esc}{Enter} "
        "d{Enter}{Enter} {Esc}{Enter} d{Enter}{Enter} {Esc}{Enter} x");
    ASSERT_FALSE(run.script_ran_out) << run.failure;
    ASSERT_EQ(make_report(dir.path(), "diameter").status, 0);
    std::string page = dir.read("diameter.html");
    // Section 3 is the index fit, so the three listings of curves are sections 4 to 6. The first
    // is shown in full and the other two point back to it, which is why each sentence below is
    // counted twice.
    for (int s = 4; s <= 6; ++s)
        EXPECT_NE(page.find("<h2>" + std::to_string(s) + ". Process capability curves</h2>"),
                  std::string::npos);
    EXPECT_EQ(count_of(page, "The same 125 rows as in <a href=\"#s4\">section 4</a>."), 2u);
    EXPECT_EQ(count_of(page, "The plot is the same as in <a href=\"#s4\">section 4</a>."), 2u);
    EXPECT_EQ(count_of(page, "<svg "), 2u);  // the index fit's and the first capability plot
}

TEST_F(SessionReport, AFileItCannotReadIsNamedAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> spoil;
        // Only the part of the message that differs from case to case; the words before and after
        // it are added where it is compared.
        const char* message;
    };
    const std::vector<Case> kCases = {
        {"no output file", [](const TempDir& dir) { fs::remove(dir.path() / "diameter.out"); },
         "diameter.out: No such file or directory"},
        {"a line no session writes",
         [](const TempDir& dir) {
             dir.write("diameter.out", dir.read("diameter.out") + "Slope =  0.9\n");
         },
         "diameter.out: not a whole TolVanex output file (line 14: \"Slope =  0.9\" is not a "
         "record that a TolVanex session writes there (a record that begins an analysis was to "
         "come))"},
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
             std::string header(128, '\0');
             header[0] = 0x0A, header[1] = 5, header[2] = 1, header[3] = 2;
             // Width and height are stored as the last column and row, low byte first: 319 is
             // 013Fh, so 3Fh and then 1, and 199 fits in its low byte. The header is that of a
             // proper 320x200 picture, so the refusal comes from the missing scan lines and not
             // from the header.
             header[8] = static_cast<char>(319 & 0xFF), header[9] = 1,
             header[10] = static_cast<char>(199);
             header[65] = 1, header[66] = 80;
             dir.write("cut.pcx", header + "\xC5\x00");
         },
         "cut.pcx: it ends before its 200 scan lines"},
        {"a directory for the new data",
         [](const TempDir& dir) {
             // The history-only session does no monitoring, yet the name still counts: a directory
             // under it stops the report.
             fs::remove(dir.path() / "diameter.new");
             fs::create_directory(dir.path() / "diameter.new");
         },
         "diameter.new: it is not a regular file"},
    };
    for (const Case& spoiled : kCases) {
        SCOPED_TRACE(spoiled.what);
        TempDir dir;
        for (const auto& entry : fs::directory_iterator(history_only_->path()))
            fs::copy_file(entry.path(), dir.path() / entry.path().filename());
        // Written before the files are spoiled, so each case starts with a report that must
        // survive unchanged.
        dir.write("diameter.html", "an older report");
        spoiled.spoil(dir);
        Report report = make_report(dir.path(), "diameter");
        EXPECT_EQ(report.status, 1);
        EXPECT_EQ(report.out, "");
        // The whole of the error text is compared, so a second message or a missing "nothing
        // written" fails as well.
        EXPECT_EQ(report.err, std::string("tolvanex: cannot make the report: ") + spoiled.message +
                                  "; nothing written\n");
        EXPECT_EQ(dir.read("diameter.html"), "an older report");
    }
}

}  // namespace
}  // namespace tvx
