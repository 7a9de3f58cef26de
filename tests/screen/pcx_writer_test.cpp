/*
 * Puts pictures into the graphics page of a Machine, saves them with save_screen_pcx and checks
 * the PCX bytes, the PNG copy and the returned status. The fixture first points the machine at a
 * temporary directory and sets a graphics mode; a test then draws, saves and reads the files back
 * from there. Expected bytes are written out by hand or decoded by small loops here, not by the
 * program's own decoder. The last test needs no files and looks only at the colours that a mode
 * gives.
 */
#include "screen/pcx_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "screen/graphics_mode.h"
#include "screen/png_copy.h"
#include "support/file_faults.h"
#include "support/png_pixels.h"
#include "support/temp_dir.h"

namespace tvx {
namespace {

using testing::PngPixels;
using testing::read_png;

std::uint8_t* scan_line(Machine& machine, int y) {
    return machine.graphics_page().data() + (y & 1) * 0x2000 + 80 * (y / 2);
}

// Built character by character, so zero bytes are kept; a string made from a plain literal would
// end at the first of them.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Each test gets its own directory and machine, in mode 4 with choice 2 on background 0, and may
// set another mode before it saves.
struct PcxSave : ::testing::Test {
    PcxSave() {
        machine.set_directory(dir.path());
        set_video_mode(machine, 4, 2, 0);
    }
    // The encoded bytes of scan line y of the saved file, found by decoding.
    std::string encoded_line(int y) {
        std::string file = dir.read("shot.pcx");
        std::size_t at = kPcxHeaderBytes;
        // The loop has no end of its own: it returns at line y, and in a file that is too short
        // file.at throws, which fails the test.
        for (int line = 0;; ++line) {
            std::size_t start = at;
            int filled = 0;
            while (filled < 80) {
                auto b = static_cast<unsigned char>(file.at(at));
                // A byte from C0h up is a run of that many less C0h, with its value in the next
                // byte; a lower one stands for itself. A black line, FF 00 D1 00, fills 63 + 17 =
                // 80. A run that crossed the line's end would make filled larger than 80.
                filled += b >= 0xC0 ? b - 0xC0 : 1;
                at += b >= 0xC0 ? 2 : 1;
            }
            EXPECT_EQ(filled, 80) << "a run crosses the end of line " << line;
            if (line == y) return file.substr(start, at - start);
        }
    }
    // Declared before the machine, so it is destroyed after it, and the directory object outlives
    // the machine that was given its path.
    testing::TempDir dir;
    Machine machine;
};

TEST_F(PcxSave, BlackScreenIsFourBytesALine) {
    ASSERT_EQ(save_screen_pcx(machine, "shot"), 0);
    std::string file = dir.read("shot.pcx");
    // 128 bytes of header and 200 lines of 4 bytes make 928. In the header below, 3F 01 and C7 00
    // are the last column 319 and the last row 199, low byte first, and 40 01 and C8 00 are 320
    // and 200.
    ASSERT_EQ(file.size(), 928U);
    std::string header =
        bytes({0x0A, 5, 1, 2, 0, 0, 0, 0, 0x3F, 0x01, 0xC7, 0, 0x40, 0x01, 0xC8, 0});
    EXPECT_EQ(file.substr(0, 16), header);
    EXPECT_EQ(file[16], 0);     // background of colour-select 20h
    EXPECT_EQ(file[19], 0x40);  // palette bit in bit 6
    EXPECT_EQ(file.substr(64, 6), bytes({0, 1, 80, 0, 0, 0}));
    EXPECT_EQ(file.substr(70, 58), std::string(58, '\0'));
    for (int y = 0; y < 200; ++y) {
        ASSERT_EQ(file.substr(128 + 4 * y, 4), bytes({0xFF, 0x00, 0xD1, 0x00})) << y;
    }
}

TEST_F(PcxSave, ColourMapFollowsTheColourSelectValue) {
    set_video_mode(machine, 4, 3, 5);  // intense palette 1 on background 5
    ASSERT_EQ(save_screen_pcx(machine, "shot"), 0);
    std::string file = dir.read("shot.pcx");
    EXPECT_EQ(file[16], 5);
    // Choice 2 gives 40h here; the intense palette adds bit 5, which makes 60h. The rest of the
    // 48-byte colour map stays zero.
    EXPECT_EQ(file[19], 0x60);
    EXPECT_EQ(file.substr(17, 2), bytes({0, 0}));
    EXPECT_EQ(file.substr(20, 44), std::string(44, '\0'));
}

TEST_F(PcxSave, RunLengthCasesWithinOneLine) {
    struct Case {
        const char* name;
        std::vector<int> line;  // the 80 bytes
        std::string encoded;
    };
    // The 80 distinct values run from 1 to 80, all below C0h, so each is stored as itself. After
    // the lone FFh come 77 zeros, coded as 63 and 14. The last two lines have 16 single bytes and
    // then C5h 63 or 64 times, to test a full run followed by one more byte.
    std::vector<int> distinct(80), lone_ff(80, 0), run_then_other(80), run_then_same(80);
    std::string distinct_encoded, prefix;
    for (int i = 0; i < 80; ++i) {
        distinct[i] = i + 1;
        distinct_encoded += static_cast<char>(i + 1);
    }
    lone_ff[0] = 0x01;
    lone_ff[1] = 0xFF;
    lone_ff[2] = 0x02;
    for (int i = 0; i < 80; ++i) {
        run_then_other[i] = i < 16 ? 0x10 + i : (i < 79 ? 0xC5 : 0x06);
        run_then_same[i] = i < 16 ? 0x10 + i : 0xC5;
        if (i < 16) prefix += static_cast<char>(0x10 + i);
    }
    const Case cases[] = {
        {"all different below C0h", distinct, distinct_encoded},
        {"lone FFh", lone_ff, bytes({0x01, 0xC1, 0xFF, 0x02, 0xFF, 0x00, 0xCE, 0x00})},
        {"63 then a different last byte", run_then_other, prefix + bytes({0xFF, 0xC5, 0x06})},
        {"63 then an equal last byte", run_then_same, prefix + bytes({0xFF, 0xC5, 0xC1, 0xC5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 80; ++i)
            scan_line(machine, 7)[i] = static_cast<std::uint8_t>(c.line[i]);
        ASSERT_EQ(save_screen_pcx(machine, "shot"), 0);
        EXPECT_EQ(encoded_line(7), c.encoded);
        EXPECT_EQ(encoded_line(6), bytes({0xFF, 0x00, 0xD1, 0x00}));
        EXPECT_EQ(encoded_line(8), bytes({0xFF, 0x00, 0xD1, 0x00}));
    }
}

TEST_F(PcxSave, BusyScreenDecodesBackToThePageAndASecondSaveReplacesIt) {
    std::mt19937 random(7);
    for (auto& byte : machine.graphics_page()) {
        // long runs and high bytes mixed with noise
        byte = static_cast<std::uint8_t>(random() % 3 == 0 ? random() : 0xC0 + random() % 2);
    }
    ASSERT_EQ(save_screen_pcx(machine, "shot"), 0);
    std::string file = dir.read("shot.pcx");
    std::string decoded;
    for (std::size_t at = kPcxHeaderBytes; at < file.size();) {
        auto b = static_cast<unsigned char>(file[at]);
        if (b >= 0xC0) {
            ASSERT_GE(b, 0xC1);  // no run of length 0
            decoded.append(b - 0xC0, file.at(at + 1));
            at += 2;
        } else {
            decoded += file[at++];
        }
    }
    ASSERT_EQ(decoded.size(), 16000U);
    for (int y = 0; y < 200; ++y) {
        ASSERT_EQ(std::memcmp(decoded.data() + 80 * y, scan_line(machine, y), 80), 0) << y;
    }
    // Called for the check inside it; the returned bytes are not needed. The decoding above would
    // not notice a run that joins two lines.
    for (int y = 0; y < 200; ++y)
        encoded_line(y);  // no run crosses a line

    // A black screen takes far fewer bytes than the busy one, so the size shows that nothing of
    // the longer file is left behind the new one.
    machine.graphics_page().fill(0);
    ASSERT_EQ(save_screen_pcx(machine, "shot"), 0);
    EXPECT_EQ(dir.read("shot.pcx").size(), 928U);
}

TEST_F(PcxSave, RefusalsLeaveWhatTheyShould) {
    // In a text mode the refusal comes after the PCX file has been made, so an empty one remains
    // and no PNG. With a directory that does not exist the status is a different one.
    set_video_mode(machine, 3, 0, 0);
    EXPECT_EQ(save_screen_pcx(machine, "text"), -3);
    EXPECT_TRUE(dir.exists("text.pcx"));
    EXPECT_EQ(dir.read("text.pcx"), "");
    EXPECT_FALSE(dir.exists("text.png"));

    set_video_mode(machine, 4, 2, 0);
    EXPECT_EQ(save_screen_pcx(machine, "no-such-dir/shot"), -1);
}

// A picture that cannot be written is told (here: recorded), and what is
// left of it ends at a whole block of the writer.
TEST_F(PcxSave, FailuresAreToldAndLeaveOnlyWholeBlocks) {
    std::vector<std::string> notices;
    machine.set_write_failure_notice(
        [&](const WrittenFile& file) { notices.push_back(file.name + ": " + file.failure); });
    std::mt19937 random(5);
    for (auto& byte : machine.graphics_page())
        byte = static_cast<std::uint8_t>(random());

    testing::make_fifo(dir.path() / "fifo.pcx");
    EXPECT_EQ(save_screen_pcx(machine, "fifo"), -1);  // would hang if the open blocked
    testing::make_fifo(dir.path() / "shot.png");
    // The PCX file itself is complete here and only its copy fails, which has its own status.
    // Noise has few runs, and its high bytes take two bytes each, hence more than 16000.
    EXPECT_EQ(save_screen_pcx(machine, "shot"), kPcxPngCopyFailed);
    EXPECT_GT(dir.read("shot.pcx").size(), 16000u);
    {
        // The limit leaves room for the header and 1000 bytes more, yet only the 128 bytes of the
        // header remain: a block that did not go out whole is not kept in part. The braces end the
        // limit before the files are looked at.
        testing::FileSizeLimit limit(kPcxHeaderBytes + 1000);
        EXPECT_EQ(save_screen_pcx(machine, "full"), EFBIG);
    }
    EXPECT_EQ(dir.read("full.pcx").size(), static_cast<std::size_t>(kPcxHeaderBytes));
    EXPECT_FALSE(dir.exists("full.png"));
    // One notice for each failed file, in the order of the saves, under the name of the file that
    // failed and not of the picture.
    EXPECT_EQ(notices, (std::vector<std::string>{"fifo.pcx: it is not a regular file",
                                                 "shot.png: it is not a regular file",
                                                 "full.pcx: File too large"}));
}

TEST_F(PcxSave, PngCopyShowsTheScreenInItsPaletteColours) {
    // One pixel of each colour, side by side in the bottom line, which also tests the last line of
    // the odd half of the page. The pixel at 0, 0 is left as the background.
    for (int colour = 0; colour < 4; ++colour)
        machine.set_pixel(10 + colour, 199, colour);
    ASSERT_EQ(save_screen_pcx(machine, "shot"), 0);
    PngPixels png = read_png(dir.path() / "shot.png");
    ASSERT_EQ(png.width, 320);
    ASSERT_EQ(png.height, 200);
    EXPECT_EQ(png.at(10, 199), (Rgb{0x00, 0x00, 0x00}));
    EXPECT_EQ(png.at(11, 199), (Rgb{0x00, 0xAA, 0xAA}));  // cyan
    EXPECT_EQ(png.at(12, 199), (Rgb{0xAA, 0x00, 0xAA}));  // magenta
    EXPECT_EQ(png.at(13, 199), (Rgb{0xAA, 0xAA, 0xAA}));  // the CGA's white
    EXPECT_EQ(png.at(0, 0), (Rgb{0x00, 0x00, 0x00}));
}

TEST(CgaScreenColours, FollowModeAndColourSelect) {
    struct Case {
        int choice, background;
        std::array<Rgb, 4> colours;
    };
    // The first colour is the background, so background 1 shows as blue. Choices 0 and 1 are the
    // same palette, plain and intense: 00h becomes 55h and AAh becomes FFh. Brown is the
    // exception, as its green is 55h in the plain palette but FFh in the intense one.
    const Case cases[] = {
        {0, 1, {{{0, 0, 0xAA}, {0, 0xAA, 0}, {0xAA, 0, 0}, {0xAA, 0x55, 0}}}},
        {1, 0, {{{0, 0, 0}, {0x55, 0xFF, 0x55}, {0xFF, 0x55, 0x55}, {0xFF, 0xFF, 0x55}}}},
        {3, 0, {{{0, 0, 0}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}}}},
        {4, 0, {{{0, 0, 0}, {0, 0xAA, 0xAA}, {0xAA, 0, 0}, {0xAA, 0xAA, 0xAA}}}},  // mode 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // A new machine for each case, so no mode or colour choice carries over from the one
        // before.
        Machine machine;
        set_video_mode(machine, 4, c.choice, c.background);
        EXPECT_EQ(cga_screen_colours(machine), c.colours);
    }
}

}  // namespace
}  // namespace tvx
