#include "console/picker/file_picker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/picker/pick_list.h"
#include "console/windows/popup_box.h"
#include "pc/screen_text.h"
#include "script/scripted_front_end.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kListAttr = 0x70;     // black on light grey
constexpr std::uint8_t kBarAttr = 0x07;      // light grey on black
constexpr std::uint8_t kShadowAttr = 0x08;   // dark grey on black
constexpr std::uint8_t kMessageAttr = 0x47;  // light grey on red

// A directory of its own for each test, removed with its files at the end.
class ScratchDirectory {
  public:
    ScratchDirectory() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("tolvanex-picker-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchDirectory() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }
    void touch(const std::string& name) const { std::ofstream(path_ / name) << "1\n"; }

  private:
    fs::path path_;
};

// The characters of cells row, col..col+length-1 as bytes.
std::string cells_text(const Machine& machine, int row, int col, int length) {
    std::string text;
    for (int c = col; c < col + length; ++c)
        text += static_cast<char>(machine.cell(row, c).ch);
    return text;
}

// Every cell differs from its neighbours, so that any cell left behind shows.
void fill_with_pattern(Machine& machine) {
    for (int row = 0; row < kScreenRows; ++row)
        for (int col = 0; col < kScreenCols; ++col)
            machine.cell(row, col) = Cell{static_cast<std::uint8_t>('!' + (row * 7 + col) % 90),
                                          static_cast<std::uint8_t>((row + col) % 128)};
}

// What a list at (7, 8) shows: the items of its rows and the row of the bar.
struct ListView {
    std::vector<std::string> rows;
    int bar = -1;
};

ListView view_list(const Machine& machine, int rows, int width) {
    ListView view;
    for (int r = 0; r < rows; ++r) {
        std::string item = cells_text(machine, 8 + r, 9, width);
        item.erase(item.find_last_not_of(' ') + 1);
        view.rows.push_back(item);
        if (machine.cell(8 + r, 9).attr == kBarAttr) view.bar = r;
    }
    return view;
}

class FilePickerTest : public ::testing::Test {
  protected:
    FilePickerTest() {
        machine.set_directory(dir.path());
        machine.attach(&keys);
    }

    // Plays script into the picker; name is the result, file_name the real name.
    void pick(const std::string& script) {
        keys.add(script);
        name = "HST";
        pick_history_file(console, name, file_name);
    }

    // Records the list as it is at every key wait, and the first screen.
    void watch_list(int rows, int width) {
        keys.on_key_wait([this, rows, width](const Machine& m) {
            if (views.empty()) first_screen = m;
            views.push_back(view_list(m, rows, width));
        });
    }

    void touch_numbered(int count) {
        for (int i = 1; i <= count; ++i)
            dir.touch(string_name(i) + ".HST");
    }
    static std::string string_name(int i) { return (i < 10 ? "F0" : "F") + std::to_string(i); }

    ScratchDirectory dir;
    Machine machine;
    ScriptedFrontEnd keys;
    Console console{machine};
    std::string name, file_name;
    std::vector<ListView> views;
    Machine first_screen;
};

TEST_F(FilePickerTest, ThreeFilesShowAFramedListWithShadowAndHiddenCursor) {
    for (const char* file : {"ALPHA.HST", "BETA.HST", "GAMMA.HST"})
        dir.touch(file);
    machine.cell(12, 15) = Cell{'Q', 0x1E};  // to be shaded, its character kept
    Machine seen;
    keys.on_key_wait([&seen](const Machine& m) { seen = m; });
    pick("{Enter}");
    EXPECT_EQ(name, "ALPHA");
    EXPECT_EQ(file_name, "ALPHA.HST");

    // the frame is the title's width (9) plus 2 by three rows plus 2, at (7, 8)
    EXPECT_EQ(cells_text(seen, 7, 8, 11),
              "\xC9"
              "FileNames"
              "\xBB");
    EXPECT_EQ(cells_text(seen, 8, 8, 11),
              "\xBA"
              "ALPHA    "
              "\xBA");
    EXPECT_EQ(cells_text(seen, 9, 8, 11),
              "\xBA"
              "BETA     "
              "\xBA");
    EXPECT_EQ(cells_text(seen, 10, 8, 11),
              "\xBA"
              "GAMMA    "
              "\xBA");
    EXPECT_EQ(cells_text(seen, 11, 8, 11), "\xC8" + std::string(9, '\xCD') + "\xBC");
    for (int col = 8; col <= 18; ++col) {
        EXPECT_EQ(seen.cell(7, col).attr, kListAttr) << col;
        EXPECT_EQ(seen.cell(8, col).attr, col == 8 || col == 18 ? kListAttr : kBarAttr) << col;
        EXPECT_EQ(seen.cell(9, col).attr, kListAttr) << col;
    }
    // the shadow: row 12 from column 10 to 20, columns 19 and 20 of rows 8 to 11
    for (int row = 7; row <= 13; ++row) {
        for (int col = 8; col <= 21; ++col) {
            bool shadow = (row == 12 && col >= 10 && col <= 20) ||
                          (row >= 8 && row <= 11 && col >= 19 && col <= 20);
            if (shadow) {
                EXPECT_EQ(seen.cell(row, col).attr, kShadowAttr) << row << "," << col;
            } else if (row > 11 || col > 18) {
                EXPECT_EQ(seen.cell(row, col), Cell{}) << row << "," << col;
            }
        }
    }
    EXPECT_EQ(seen.cell(12, 15).ch, 'Q');
    EXPECT_FALSE(seen.cursor_visible());
    EXPECT_TRUE(machine.cursor_visible());
}

TEST_F(FilePickerTest, HotKeyChoosesAtOnceRegardlessOfCase) {
    for (const char* file : {"ALPHA.HST", "BETA.HST", "GAMMA.HST"})
        dir.touch(file);
    pick("b");
    EXPECT_EQ(name, "BETA");
    EXPECT_EQ(file_name, "BETA.HST");
    EXPECT_EQ(keys.remaining(), 0u);
    EXPECT_TRUE(keys.tones().empty());
}

TEST_F(FilePickerTest, SharedFirstLettersTurnHotKeysOffAndOtherKeysBeep) {
    dir.touch("ABC.HST");
    dir.touch("ABD.HST");
    pick("a{F1}{Down}{Enter}");
    EXPECT_EQ(name, "ABD");
    EXPECT_EQ(keys.tones(), (std::vector<int>{500, 500}));
}

TEST_F(FilePickerTest, TwelveFilesShowTenRowsAndScroll) {
    touch_numbered(12);
    watch_list(10, 9);
    pick("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{End}{Enter}");
    ASSERT_EQ(views.size(), 12u);
    EXPECT_EQ(views[0].rows.front(), "F01");
    EXPECT_EQ(views[0].rows.back(), "F10");
    EXPECT_EQ(views[9].bar, 9);                // on F10, the last row
    EXPECT_EQ(views[10].rows.front(), "F02");  // one more Down scrolled by one line
    EXPECT_EQ(views[10].rows.back(), "F11");
    EXPECT_EQ(views[10].bar, 9);
    EXPECT_EQ(views[11].rows.front(), "F03");  // End: files 3 to 12, the bar on the twelfth
    EXPECT_EQ(views[11].rows.back(), "F12");
    EXPECT_EQ(views[11].bar, 9);
    EXPECT_EQ(name, "F12");
    // the frame has ten rows: the bottom border is row 18
    EXPECT_EQ(first_screen.cell(18, 8).ch, 0xC8);
}

TEST_F(FilePickerTest, OnlyTheFirstTwentyNamesAreCollected) {
    touch_numbered(25);
    pick("{End}{Enter}");
    EXPECT_EQ(name, "F20");
}

TEST_F(FilePickerTest, EscGivesEscKeyAndNoFileName) {
    dir.touch("ALPHA.HST");
    pick("{Esc}");
    EXPECT_EQ(name, "ESCKEY");
    EXPECT_EQ(file_name, "");
}

TEST_F(FilePickerTest, ListsOnlyOrdinaryFilesOfTheExtensionInAlphabeticalOrder) {
    dir.touch("Zeta.hst");
    dir.touch("beta.HST");
    dir.touch("alpha.hst");
    dir.touch("ALPHA-2.hst");  // after ALPHA, though "-" sorts before "."
    dir.touch("NOTES.BAK");
    dir.touch("OLD.HST.BAK");
    dir.touch(".HIDDEN.HST");
    fs::create_directory(dir.path() / "X.HST");
    watch_list(4, 9);
    pick("{Down}{Down}{Down}{Down}{Enter}");
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views[0].rows, (std::vector<std::string>{"ALPHA", "ALPHA-2", "BETA", "ZETA"}));
    EXPECT_EQ(first_screen.cell(12, 8).ch, 0xC8);
    EXPECT_EQ(name, "ALPHA");  // the Down on the last row wrapped to the top
    EXPECT_EQ(file_name, "alpha.hst");
}

TEST_F(FilePickerTest, NamesThatCannotBeShownAreCutOrLeftOut) {
    std::string long_name(200, 'L');
    dir.touch(long_name + ".hst");
    dir.touch("my file.hst");
    dir.touch(std::string("bad\x01name.hst"));
    dir.touch("caf\xC3\xA9.hst");
    dir.touch("ESCKEY.HST");
    watch_list(3, 9);
    pick("{Down}{Enter}");
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views[0].rows, (std::vector<std::string>{"ESCKEY", "LLLLLLLL", "MY"}));
    EXPECT_EQ(name, "LLLLLLLL");
    EXPECT_EQ(file_name, long_name + ".hst");
}

TEST_F(FilePickerTest, AFileCalledEscKeyIsToldFromEscByItsFileName) {
    dir.touch("ESCKEY.HST");
    pick("{Enter}");
    EXPECT_EQ(name, "ESCKEY");
    EXPECT_EQ(file_name, "ESCKEY.HST");
}

TEST_F(FilePickerTest, ScreenAndCursorShapeAreRestoredAfterAPick) {
    touch_numbered(12);
    fill_with_pattern(machine);
    machine.set_cursor_shape(3, 9);
    machine.set_cursor(20, 40);
    auto before = machine.cells();
    pick("{Down}{PgDn}{Enter}");
    EXPECT_EQ(name, "F12");
    EXPECT_TRUE(machine.cells() == before) << screen_text(machine);
    EXPECT_EQ(machine.cursor_start(), 3);
    EXPECT_EQ(machine.cursor_end(), 9);
    EXPECT_EQ(machine.cursor_row(), 20);
    EXPECT_EQ(machine.cursor_col(), 40);
}

TEST_F(FilePickerTest, NoFilesShowTheMessageInsideItsBoxThenRestoreTheScreen) {
    // a deep directory makes the pattern far longer than the box is wide
    fs::path deep = dir.path() / std::string(60, 'd') / "sub";
    fs::create_directories(deep);
    machine.set_directory(deep);
    fill_with_pattern(machine);
    auto before = machine.cells();
    Machine seen;
    keys.on_key_wait([&seen](const Machine& m) { seen = m; });
    pick("x");

    EXPECT_EQ(name, "notfound");
    EXPECT_EQ(file_name, "");
    std::string pattern = "C:\\" + machine.current_directory() + "\\*.HST";
    std::string message = "No .HST Files Found... " + pattern;
    EXPECT_EQ(cells_text(seen, 6, 25, 42), message.substr(0, 42));
    EXPECT_EQ(cells_text(seen, 7, 24, 43), message.substr(42, 43));  // runs on, then is cut
    EXPECT_EQ(seen.cell(4, 23).ch, 0xC9);
    EXPECT_EQ(seen.cell(8, 67).ch, 0xBC);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenCols; ++col) {
            bool in_box = row >= 4 && row <= 8 && col >= 23 && col <= 67;
            Cell cell = seen.cell(row, col);
            if (in_box) {
                EXPECT_EQ(cell.attr, kMessageAttr) << row << "," << col;
            } else {
                EXPECT_EQ(cell, before[row * kScreenCols + col]) << row << "," << col;
            }
        }
    }
    EXPECT_TRUE(machine.cells() == before) << screen_text(machine);
}

// A front end that notes how wide the box is on row 6 whenever the screen is shown.
class WidthRecorder : public ScriptedFrontEnd {
  public:
    using ScriptedFrontEnd::ScriptedFrontEnd;
    void present(const Machine& machine) override {
        int width = 0;
        for (int col = 0; col < kScreenCols; ++col)
            if (machine.cell(6, col).attr == kMessageAttr) ++width;
        widths.push_back(width);
    }
    std::vector<int> widths;
};

TEST(PopupBoxTest, GrowsFromItsCentreAndShrinksBackStepByStep) {
    Machine machine;
    WidthRecorder recorder("x");
    machine.attach(&recorder);
    auto box = popup_open(machine, 4, 23, 8, 67, -2, 7, 4, 7, 4);
    ASSERT_NE(box, nullptr);
    machine.wait_key();
    popup_close(std::move(box));

    std::vector<int> grow, shrink;
    for (int width = 1; width <= 45; width += 2)
        grow.push_back(width);
    for (int width = 43; width >= 1; width -= 2)
        shrink.push_back(width);
    std::vector<int> expected = grow;
    expected.insert(expected.end(), shrink.begin(), shrink.end());
    expected.push_back(0);
    EXPECT_EQ(recorder.widths, expected);
    EXPECT_EQ(machine.cells(), Machine().cells());
}

TEST(PopupBoxTest, TextIsKeptOnTheScreen) {
    Machine machine;
    EXPECT_EQ(put_text_at(machine, "ABCDEFGH", 7, 4, 3, 75), 0);
    EXPECT_EQ(cells_text(machine, 3, 75, 5), "ABCDE");
    EXPECT_EQ(machine.cell(4, 0), Cell{});
    EXPECT_EQ(put_text_at(machine, "A", 7, 4, 25, 0), -1);
    EXPECT_EQ(popup_open(machine, 20, 70, 26, 79, -2, 7, 4, 7, 4), nullptr);
}

// Keys on a list of I00, I01, ... at (7, 8) with ten rows: the item chosen
// by the final Enter and the first item shown then.
struct ListCase {
    int items;
    const char* keys;
    int chosen;
    int first_shown;
    int beeps;
    friend void PrintTo(const ListCase& c, std::ostream* os) {
        *os << c.items << " items, keys " << c.keys;
    }
};

class PickListKeysTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PickListKeysTest, MovesTheBarByTheRules) {
    const ListCase& c = GetParam();
    std::vector<std::string> items;
    for (int i = 0; i < c.items; ++i)
        items.push_back((i < 10 ? "I0" : "I") + std::to_string(i));
    Machine machine;
    ScriptedFrontEnd keys(std::string(c.keys) + "{Enter}");
    machine.attach(&keys);
    ListView last;
    keys.on_key_wait([&last](const Machine& m) { last = view_list(m, 1, 3); });

    EXPECT_EQ(pick_list(machine, 7, 8, items, 10, 0, 7, -2, "T"), c.chosen) << c.keys;
    ASSERT_EQ(last.rows.size(), 1u);
    EXPECT_EQ(last.rows[0], items[static_cast<std::size_t>(c.first_shown)]) << c.keys;
    EXPECT_EQ(static_cast<int>(keys.tones().size()), c.beeps) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PickListKeysTest,
    ::testing::Values(ListCase{5, "{Up}", 4, 0, 0},  // Up on the top row wraps to the bottom
                      ListCase{5, "{End}{Space}", 0, 0, 0},  // Space is Down, wrapping to the top
                      ListCase{5, "{PgDn}{PgUp}", 0, 0, 2},  // no paging when all items show
                      ListCase{12, "{End}{Down}", 2, 2, 0},  // wraps to the window's top row
                      ListCase{12, "{End}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}", 1, 1,
                               0},                             // scrolls back
                      ListCase{12, "{PgUp}", 0, 0, 0},         // nothing on item 0
                      ListCase{12, "{PgDn}", 11, 2, 0},        // k + 2r > n: the last page
                      ListCase{12, "{PgDn}{PgDn}", 11, 2, 0},  // nothing on the last item
                      ListCase{12, "{End}{PgUp}", 0, 0, 0},    // k < 2r: the first page
                      ListCase{12, "{End}{Home}", 0, 0, 0},
                      ListCase{25, "{PgDn}", 10, 10, 0},  // a page on, the bar on its row
                      ListCase{25, "{Down}{Down}{PgDn}", 12, 10, 0},
                      ListCase{25, "{PgDn}{PgDn}", 24, 15, 0},  // 10 + 20 > 25: the last page
                      ListCase{25, "{Down}{Down}{Down}{Down}{Down}{Down}{PgDn}", 24, 15, 0},
                      ListCase{25, "{End}{PgUp}", 14, 5, 0},  // a page back, the bar on its row
                      ListCase{25, "{End}{PgUp}{PgUp}", 0, 0, 0},  // 14 < 20: the first page
                      ListCase{25, "{Esc}", -1, 0, 0}));

}  // namespace
}  // namespace tvx
