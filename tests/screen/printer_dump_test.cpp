/*
 * Checks the byte streams that print_screen sends for a four-colour 320 by 200 screen, and what
 * becomes of them in the printer file. The first fixture collects the sink's bytes in a string,
 * which the tests compare with exact bytes or decode back into pixels and check against the
 * machine. The dot-matrix kinds send 50 passes of four screen rows, while PCL sends each screen
 * row as two raster rows. Stopped and refused dumps are checked by their result code and by the
 * exact bytes they leave. The second fixture routes the same dumps to a file in a temporary
 * directory and records the failure notices.
 */
#include "screen/printer_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "pc/front_end.h"
#include "pc/machine.h"
#include "screen/graphics_mode.h"
#include "screen/printer_file.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace tvx {
namespace {

constexpr char kEsc = 0x1B;

// Takes ints so that values above 0x7F can be listed without a narrowing error, and keeps zero
// bytes, at which a string literal turned into a std::string would end.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Gives Esc at the given poll (counting from 1), as if typed mid-dump.
class EscAtPoll : public FrontEnd {
  public:
    explicit EscAtPoll(long poll) : poll_(poll) {}
    bool wait_for_input(Machine&) override { return true; }
    bool poll_input(Machine& machine) override {
        // Counts before comparing, so the first call is poll 1. The equality holds for one poll
        // only, so a dump that went on past the Esc would get no second one and would show up as a
        // higher poll count.
        if (++polls_ == poll_) machine.push_key(key::kEsc);
        return true;
    }
    void present(const Machine&) override {}
    void tone(int, int) override {}
    long polls() const { return polls_; }

  private:
    long poll_;
    long polls_ = 0;
};

struct PrinterDump : ::testing::Test {
    PrinterDump() {
        machine.set_poll_interval(std::chrono::milliseconds(0));  // every pixel's poll counted
        set_video_mode(machine, 4, 2, 0);
        machine.set_printer_sink([this](std::uint8_t b) { printed += static_cast<char>(b); });
    }
    // A fixed seed gives the same mt19937 sequence on every run, so a failing pixel can be
    // reproduced.
    void random_screen(unsigned seed) {
        std::mt19937 random(seed);
        for (auto& byte : machine.graphics_page())
            byte = static_cast<std::uint8_t>(random());
    }
    Machine machine;
    std::string printed;
};

// Reads a dot-matrix stream back into pixel colours; fails on any byte out of place.
struct DotMatrixStream {
    explicit DotMatrixStream(const std::string& s, bool ibm) : stream(s), ibm(ibm) {}
    // A failed ASSERT returns from this function only, not from the test, so callers have to look
    // at HasFatalFailure themselves. The position moves on only after a match, which keeps it
    // within the stream.
    void expect(const std::string& what) {
        ASSERT_EQ(stream.substr(at, what.size()), what) << "at byte " << at;
        at += what.size();
    }
    // Decodes one pass into colours[4][320]; the 5 columns of a cell give back its colour.
    void pass(int colours[4][320]) {
        // The two bytes after Z are the column count, low byte first: 0x06F4 is 1,780, which is
        // 180 margin columns plus 5 for each of the 320 pixels.
        expect(bytes({kEsc, 'Z', 0xF4, 0x06}));
        std::string columns = stream.substr(at, 1780);
        ASSERT_EQ(columns.size(), 1780U);
        at += 1780;
        ASSERT_EQ(columns.substr(0, 180), std::string(180, '\0'));
        for (int x = 0; x < 320; ++x) {
            for (int j = 0; j < 4; ++j) {
                // Each screen row owns two neighbouring bits of a column byte, the top row the
                // highest pair. For j = 0 the masks are m = 0xC0, upper = 0x80 and lower = 0x40;
                // for j = 3 they are 3, 2 and 1.
                int m = 0xC0 >> (2 * j), upper = 2 * m / 3, lower = m / 3;
                std::string dots;
                for (int k = 0; k < 5; ++k) {
                    int b = static_cast<unsigned char>(columns[180 + 5 * x + k]) & m;
                    // Names the state of this row's bit pair: both dots, upper only, lower only or
                    // none. The other three rows' bits are already masked off.
                    dots += b == m ? 'B' : b == upper ? 'U' : b == lower ? 'L' : '.';
                }
                // In the top row, colour 2 is the columns 40 00 40 00 40 and colour 3 is 00 40 80
                // 00 00 (hex). A pattern that fits no colour becomes -1, which equals no pixel, so
                // the comparison in the test fails there.
                colours[j][x] = dots == "....."   ? 0
                                : dots == "BBBBB" ? 1
                                : dots == "L.L.L" ? 2
                                : dots == ".LU.." ? 3
                                                  : -1;
            }
        }
        expect(ibm ? bytes({'\r', kEsc, '2', '\n'}) : bytes({'\r', '\n'}));
    }
    // A reference, not a copy: the string has to outlive this reader and stay unchanged while it
    // is read.
    const std::string& stream;
    bool ibm;
    // Offset of the next unread byte. A test compares it with the stream's size at the end to
    // prove that nothing follows.
    std::size_t at = 0;
};

TEST_F(PrinterDump, LoneTopLeftPixelOnTheEpson) {
    machine.set_pixel(0, 0, 1);
    ASSERT_EQ(print_screen(machine, kPrinterEpson, 3, 180, 1, 1, 1, 0), 0);
    std::string first_pass = bytes({kEsc, 'A', 8, '\n', '\r', kEsc, 'Z', 0xF4, 0x06});
    ASSERT_EQ(printed.substr(0, first_pass.size()), first_pass);
    std::string columns = printed.substr(first_pass.size(), 1780);
    EXPECT_EQ(columns.substr(0, 180), std::string(180, '\0'));
    // Colour 1 sets both dots of its pair in all five columns, and the top row's pair is 0xC0. The
    // cell starts at column 180, right after the margin.
    EXPECT_EQ(columns.substr(180, 5), std::string(5, '\xC0'));
    EXPECT_EQ(columns.substr(185), std::string(1780 - 185, '\0'));
    // 50 passes of 4 + 1,780 + CR LF, then the form feed
    EXPECT_EQ(printed.size(), 5U + 50U * (4U + 1780U + 2U) + 1U);
    EXPECT_EQ(printed.back(), '\x0C');
}

TEST_F(PrinterDump, DotMatrixStreamsDecodeBackToTheScreen) {
    random_screen(3);
    for (int kind : {kPrinterEpson, kPrinterIbmGraphics}) {
        SCOPED_TRACE(kind);
        // The sink only appends, so the previous printer's stream has to go before the next dump.
        printed.clear();
        bool ibm = kind == kPrinterIbmGraphics;
        ASSERT_EQ(print_screen(machine, kind, 3, 180, 1, 1, 1, 0), 0);
        DotMatrixStream stream(printed, ibm);
        stream.expect(bytes({kEsc, 'A', 8, '\n', '\r'}));
        for (int p = 0; p < 50; ++p) {
            int colours[4][320];
            stream.pass(colours);
            // A failed check inside pass may leave colours partly unset, so the test has to stop
            // before it reads them.
            if (HasFatalFailure()) return;
            for (int j = 0; j < 4; ++j) {
                for (int x = 0; x < 320; ++x) {
                    ASSERT_EQ(colours[j][x], machine.pixel(x, 4 * p + j)) << x << "," << 4 * p + j;
                }
            }
        }
        // The IBM kind sends these extra bytes after the last pass and before the form feed; the
        // Epson stream goes straight to the form feed.
        if (ibm) stream.expect(bytes({kEsc, 'A', 0x0C, kEsc, '2'}));
        stream.expect(bytes({0x0C}));
        EXPECT_EQ(stream.at, printed.size());
    }
}

TEST_F(PrinterDump, OkidataPrintsTheEpsonStream) {
    random_screen(4);
    ASSERT_EQ(print_screen(machine, kPrinterEpson, 3, 180, 1, 1, 1, 0), 0);
    std::string epson = printed;
    printed.clear();
    // Only the printer kind differs between the two calls, so the decoding test for the Epson
    // stream vouches for this one too.
    ASSERT_EQ(print_screen(machine, kPrinterOkidata, 3, 180, 1, 1, 1, 0), 0);
    EXPECT_EQ(printed, epson);
}

// Reads a PCL stream: the resolution, the margin rows, then each screen row twice.
TEST_F(PrinterDump, PclStreamDecodesBackToTheScreen) {
    random_screen(5);
    // With every pixel 0, this row is trimmed to nothing, which makes raster_row read a count of
    // 0.
    for (int x = 0; x < 320; ++x)
        machine.set_pixel(x, 10, 0);  // a blank row
    // Row 11 keeps random pixels only in columns 300 to 319, which are bytes 85 to 89. The zero
    // bytes before them must still be sent, since only trailing zeros are dropped.
    for (int x = 0; x < 300; ++x)
        machine.set_pixel(x, 11, 0);  // a row that ends early
    ASSERT_EQ(print_screen(machine, kPrinterHpPcl, 6, 80, 20, 1, 1, 0), 0);
    std::size_t at = 0;
    auto expect = [&](const std::string& what) {
        ASSERT_EQ(printed.substr(at, what.size()), what) << "at byte " << at;
        at += what.size();
    };
    // Reads one raster row: the decimal count up to W, then that many data bytes. Searching from
    // the current position finds the right W even if the data holds that byte as well, because the
    // digits come first. The row comes back through a reference because ASSERT needs a function
    // that returns void.
    auto raster_row = [&](std::string& row) {
        expect("\x1b*r0A\x1b*b");
        std::size_t digits_end = printed.find('W', at);
        ASSERT_NE(digits_end, std::string::npos);
        int n = std::stoi(printed.substr(at, digits_end - at));
        at = digits_end + 1;
        row = printed.substr(at, n);
        at += n;
        expect("\x1b*rB");
    };
    expect("\x1b*t100R");
    // The argument 20 gives 20 margin rows, each sent as one zero byte and not as an empty row.
    for (int i = 0; i < 20; ++i) {
        std::string row;
        raster_row(row);
        ASSERT_EQ(row, std::string(1, '\0'));
    }
    for (int y = 0; y < 200; ++y) {
        std::string first, second;
        raster_row(first);
        raster_row(second);
        if (HasFatalFailure()) return;
        ASSERT_EQ(first, second) << y;
        // 10 margin bytes are the 80 dots asked for, and 80 more hold 320 pixels at four to a
        // byte.
        std::string expected(90, '\0');
        for (int x = 0; x < 320; ++x) {
            int m = 0xC0 >> (2 * (x % 4));
            int colour = machine.pixel(x, y);
            // For x = 5, m is 0x30 and the byte is number 11: colour 1 sets 0x30 and colour 2 sets
            // 0x10. Colour 3 alternates by screen row, 0x30 on odd rows and 0x10 on even ones.
            int dots = colour == 1   ? m
                       : colour == 2 ? m / 3
                       : colour == 3 ? (y % 2 ? m : m / 3)
                                     : 0;
            expected[10 + x / 4] = static_cast<char>(expected[10 + x / 4] | dots);
        }
        while (!expected.empty() && expected.back() == '\0')
            expected.pop_back();
        ASSERT_EQ(first, expected) << "row " << y;
    }
    // The literal is split before E because E is a hex digit and would otherwise be read as part
    // of the \x1b escape.
    expect(
        "\x1b&l1X\x1b*rB\x1b"
        "E");
    EXPECT_EQ(at, printed.size());
}

TEST_F(PrinterDump, BlankScreenStillPrintsEveryPass) {
    ASSERT_EQ(print_screen(machine, kPrinterEpson, 3, 180, 1, 0, 1, 0), 0);
    EXPECT_EQ(printed.size(), 5U + 50U * (4U + 1780U + 2U));  // no form feed with p4 = 0
    printed.clear();
    ASSERT_EQ(print_screen(machine, kPrinterHpPcl, 6, 80, 20, 1, 1, 0), 0);
    std::string empty_row = "\x1b*r0A\x1b*b0W\x1b*rB";
    // The zero byte is added as a char, since a literal would end at it when converted to a
    // string.
    std::string margin_row = std::string("\x1b*r0A\x1b*b1W") + '\0' + "\x1b*rB";
    std::string expected = "\x1b*t100R";
    for (int i = 0; i < 20; ++i)
        expected += margin_row;
    // 200 screen rows sent twice each; a blank one has the count 0, unlike the margin rows.
    for (int i = 0; i < 400; ++i)
        expected += empty_row;
    expected +=
        "\x1b&l1X\x1b*rB\x1b"
        "E";
    EXPECT_EQ(printed, expected);
}

TEST_F(PrinterDump, EscStopsCleanlyAndOtherKeysAreSwallowed) {
    machine.set_pixel(0, 0, 1);
    struct Case {
        int kind;
        long poll;           // the stop key arrives at this pixel check
        std::string ending;  // what follows the last complete pass or row
    };
    // A dot-matrix pass checks for keys at 4 * 320 = 1,280 pixels, so poll 2 * 1280 + 7 falls in
    // the third pass, after two complete ones. PCL checks once per pixel although it sends each
    // row twice, and not in the margin rows, so poll 961 is the first pixel of the fourth row.
    const Case cases[] = {
        {kPrinterEpson, 1, bytes({0x0C})},
        {kPrinterIbmGraphics, 1, bytes({kEsc, 'A', 0x0C, kEsc, '2', 0x0C})},
        {kPrinterEpson, 2 * 1280 + 7, bytes({0x0C})},
        {kPrinterHpPcl, 320 * 3 + 1,
         "\x1b*rB\x1b"
         "E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.poll);
        // A new front end for each case, so that its poll count starts at 0.
        EscAtPoll front_end(c.poll);
        machine.attach(&front_end);
        printed.clear();
        int p1 = c.kind == kPrinterHpPcl ? 6 : 3;
        int p2 = c.kind == kPrinterHpPcl ? 80 : 180;
        int p3 = c.kind == kPrinterHpPcl ? 20 : 1;
        EXPECT_EQ(print_screen(machine, c.kind, p1, p2, p3, 1, 3, 0), kDumpStopped);
        EXPECT_EQ(front_end.polls(), c.poll);  // it stops at that pixel and prints no more copies
        ASSERT_GE(printed.size(), c.ending.size());
        EXPECT_EQ(printed.substr(printed.size() - c.ending.size()), c.ending);
        std::size_t complete = c.kind == kPrinterHpPcl ? 0 : (c.poll - 1) / 1280;
        if (c.kind != kPrinterHpPcl) {
            // The 5-byte head is sent even when Esc comes at the first pixel. An IBM pass ends in
            // four bytes and an Epson pass in two. For poll 2,567 the complete passes are 2,566 /
            // 1,280 = 2, and nothing of the third is in the stream.
            std::size_t head = 5, pass = 4 + 1780 + (c.kind == kPrinterIbmGraphics ? 4 : 2);
            EXPECT_EQ(printed.size(), head + complete * pass + c.ending.size());
        } else {
            std::size_t rows = 0;  // 20 margin rows, then three screen rows sent twice each
            for (std::size_t at = printed.find("\x1b*r0A"); at != std::string::npos;
                 at = printed.find("\x1b*r0A", at + 1)) {
                ++rows;
            }
            EXPECT_EQ(rows, 26U);
        }
    }
    // The last front end went out of scope with the loop, so it must be detached before the
    // machine is used again.
    machine.attach(nullptr);

    printed.clear();
    machine.push_key(make_key(0x1E, 'a'));  // read and ignored: the dump goes on
    EXPECT_EQ(print_screen(machine, kPrinterEpson, 3, 180, 1, 1, 1, 0), 0);
    EXPECT_EQ(machine.pending_keys(), 0U);
    EXPECT_EQ(printed.size(), 5U + 50U * (4U + 1780U + 2U) + 1U);
}

TEST_F(PrinterDump, RefusalsPrintNothing) {
    struct Case {
        const char* name;
        int kind, p1, p2, p3, copies, result;
    };
    // Each case differs in one argument from a call that other tests show to succeed, so the
    // result code can be put down to that argument.
    const Case cases[] = {
        {"no copies", kPrinterEpson, 3, 180, 1, 0, kDumpBadCopies},
        {"too many copies", kPrinterHpPcl, 6, 80, 20, 100, kDumpBadCopies},
        {"kind above 3", 4, 3, 180, 1, 1, kDumpBadKind},
        {"kind below 0", -1, 3, 180, 1, 1, kDumpBadKind},
        {"other density", kPrinterEpson, 2, 180, 1, 1, kDumpUnsupportedArguments},
        {"margin too wide", kPrinterIbmGraphics, 3, 321, 1, 1, kDumpUnsupportedArguments},
        {"other PCL mode", kPrinterHpPcl, 3, 80, 20, 1, kDumpUnsupportedArguments},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printed.clear();
        EXPECT_EQ(print_screen(machine, c.kind, c.p1, c.p2, c.p3, 1, c.copies, 0), c.result);
        EXPECT_EQ(printed, "");
    }
    EXPECT_EQ(print_screen(machine, kPrinterEpson, 3, 180, 1, 1, 1, 1), kDumpUnsupportedArguments);
    // Changes the machine's mode for the rest of the test, so the cases that need the graphics
    // screen have to run before it.
    set_video_mode(machine, 3, 0, 0);
    EXPECT_EQ(print_screen(machine, kPrinterEpson, 3, 180, 1, 1, 1, 0), kDumpUnsupportedMode);
    EXPECT_EQ(print_screen(machine, kPrinterHpPcl, 6, 80, 20, 1, 1, 0), kDumpUnsupportedMode);
    EXPECT_EQ(printed, "");
}

TEST_F(PrinterDump, CopiesRepeatTheDumpWithAFormFeedEach) {
    ASSERT_EQ(print_screen(machine, kPrinterEpson, 3, 180, 0, 1, 2, 0), 0);
    // With p3 = 0 the head is 3 bytes instead of 5. One copy is then 3 + 89,300 + 1 = 89,304
    // bytes, head included, and the second must repeat it exactly.
    std::size_t one = 3 + 50 * (4 + 1780 + 2) + 1;
    ASSERT_EQ(printed.size(), 2 * one);
    EXPECT_EQ(printed.substr(0, one), printed.substr(one));
    EXPECT_EQ(printed[one - 1], '\x0C');
    printed.clear();
    ASSERT_EQ(print_screen(machine, kPrinterHpPcl, 6, 80, 0, 0, 3, 0), 0);
    EXPECT_NE(printed.find("\x1b&l3X"), std::string::npos);  // PCL prints its copies itself
    EXPECT_EQ(printed.find("\x1b"
                           "E"),
              std::string::npos);  // no reset asked for
}

// The printer file on a machine: each dump appended whole when it ends.
struct PrinterFile : ::testing::Test {
    PrinterFile() {
        machine.set_directory(dir.path());
        set_video_mode(machine, 4, 2, 0);
        machine.set_printer_sink(printer_file_sink(machine));
        machine.set_write_failure_notice([this](const WrittenFile& file) {
            notices.push_back(file.name + ": " + file.failure);
        });
    }
    // Returns the whole file, not just the newest dump, so earlier contents come first. It uses
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string dump() {
        EXPECT_EQ(print_screen(machine, kPrinterHpPcl, 6, 80, 20, 1, 1, 0), 0);
        return dir.read(kPrinterFileName);
    }

    // Declared before the machine and so destroyed after it: the directory outlives the machine
    // that writes there.
    testing::TempDir dir;
    Machine machine;
    std::vector<std::string> notices;
};

TEST_F(PrinterFile, AppendsEachDumpWholeWhenItEnds) {
    machine.printer_write('x');
    EXPECT_FALSE(dir.exists(kPrinterFileName));  // nothing before the job ends
    machine.printer_end_job();
    // Drops the x of the first job, which stands in the file ahead of the dump.
    std::string one = dump().substr(1);
    ASSERT_GT(one.size(), 5000u);
    EXPECT_EQ(one.substr(one.size() - 2),
              "\x1b"
              "E");
    EXPECT_EQ(dir.read(kPrinterFileName), "x" + one);
    // a file deleted between dumps starts afresh
    std::filesystem::remove(dir.path() / kPrinterFileName);
    EXPECT_EQ(dump(), one);
    EXPECT_EQ(dump(), one + one);
    EXPECT_TRUE(notices.empty());
}

// A dump that does not fit is taken out again, so that the file holds only
// whole dumps; the user is told, and later dumps are refused with a word.
TEST_F(PrinterFile, ADumpThatDoesNotFitIsNotInTheFile) {
    std::string one = dump();
    {
        // Room for one and a half dumps: the one already there fits, and the second would need
        // two, so its write fails partway. The limit ends with this block.
        testing::FileSizeLimit limit(one.size() + one.size() / 2);
        EXPECT_EQ(dump(), one);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], "tolvanex.prn: File too large");
    }
    EXPECT_EQ(dump(), one);  // room again, but the file stays stopped
    EXPECT_EQ(notices.size(), 2u);
    // Both failures belong to the same file, which is listed once.
    ASSERT_EQ(machine.written_files().size(), 1u);
    EXPECT_EQ(file_fate(*machine.written_files()[0]), FileFate::kIncomplete);
}

TEST_F(PrinterFile, AnythingButARegularFileIsRefused) {
    testing::make_fifo(dir.path() / kPrinterFileName);
    machine.printer_write('x');
    machine.printer_end_job();  // would wait for a reader if the open blocked
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "tolvanex.prn: it is not a regular file");
    // A directory under the same name is the second kind of thing that must be refused, again with
    // a notice.
    std::filesystem::remove(dir.path() / kPrinterFileName);
    std::filesystem::create_directory(dir.path() / kPrinterFileName);
    machine.printer_write('x');
    machine.printer_end_job();
    EXPECT_EQ(notices.size(), 2u);
}

}  // namespace
}  // namespace tvx
