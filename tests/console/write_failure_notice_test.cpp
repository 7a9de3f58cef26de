// The notice of a file that could not be written: shown over whatever is on
// the screen, answered by a key of its own, and the screen given back.
#include "console/files/write_failure_notice.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "pc/machine.h"
#include "pc/screen_text.h"
#include "screen/graphics_mode.h"
#include "script/scripted_front_end.h"
#include "support/page_readers.h"
#include "window_fixture.h"

namespace tvx::testing {
namespace {

WrittenFile full_disk_file() {
    WrittenFile file;
    file.name = "tolvanex.hst";
    file.failure = "No space left on device";
    return file;
}

struct Notice : ::testing::Test {
    Notice() : keys(" ") {
        machine.attach(&keys);
        keys.on_key_wait([this](const Machine& m) {
            shown_text = screen_text(m);
            shown_page = m.graphics_page();
        });
    }
    Machine machine;
    ScriptedFrontEnd keys;
    std::string shown_text;
    Page shown_page{};
};

TEST_F(Notice, OnTheTextScreenAPopUpThatGivesTheCellsBack) {
    fill_pattern(machine);
    machine.set_cursor(5, 7);
    ScreenCells before = machine.cells();
    machine.push_key('x');  // typed before the notice showed: not its answer
    show_write_failure(machine, full_disk_file());
    EXPECT_EQ(keys.remaining(), 0u);
    for (const char* line : {"Cannot write to file : tolvanex.hst", "...No space left on device.",
                             "Nothing more is written to it;", "the session goes on without it.",
                             "Press a Key to Continue..."})
        EXPECT_NE(shown_text.find(line), std::string::npos) << line << "\n" << shown_text;
    EXPECT_EQ(screen_differences(before, machine.cells()), "");
    EXPECT_EQ(machine.cursor_row(), 5);
    EXPECT_EQ(machine.cursor_col(), 7);
}

// On a plot the notice is drawn on the graphics page in the font, and the
// page comes back bit for bit (a dump in progress goes on reading the plot).
TEST_F(Notice, OnThePlotTheGraphicsPageComesBack) {
    set_video_mode(machine, 4, 2, 0);
    std::mt19937 random(3);
    for (auto& byte : machine.graphics_page())
        byte = static_cast<std::uint8_t>(random());
    Page before = machine.graphics_page();
    machine.set_cursor(2, 3);
    show_write_failure(machine, full_disk_file());
    EXPECT_EQ(cells_text(shown_page, 2, 9, 35, 3), "Cannot write to file : tolvanex.hst");
    EXPECT_EQ(cells_text(shown_page, 2, 14, 26, 3), "Press a Key to Continue...");
    EXPECT_TRUE(machine.graphics_page() == before);
    EXPECT_EQ(machine.cursor_row(), 2);
    EXPECT_EQ(machine.cursor_col(), 3);
}

}  // namespace
}  // namespace tvx::testing
