// On the text screen the notice is a pop-up box of the picker's kind, light
// grey on red, which keeps the cells beneath. On the graphics page (a plot
// being printed or saved, new values being typed on it) it is a framed band
// of 8x8 glyphs in the middle rows, drawn over a copy of the page that is
// put back afterwards, so that a dump still in progress reads the plot, not
// the notice.
#include "console/files/write_failure_notice.h"

#include <array>
#include <string>

#include "console/windows/popup_box.h"
#include "pc/machine.h"
#include "pc/standard_output.h"

namespace tvx {
namespace {

constexpr int kNoticeRows = 6;  // interior rows: four lines, a blank, the key

std::array<std::string, kNoticeRows> notice_lines(const WrittenFile& file) {
    return {string_printf(kCannotWriteFile, file.name.c_str()),
            string_printf(kWriteFailureReason, file.failure.c_str()),
            kNothingMoreWritten,
            kSessionGoesOn,
            "",
            kNoticeKey};
}

// Waits for a key of its own: keys typed before the notice showed are not
// taken as its answer.
void wait_for_answer(Machine& machine) {
    machine.discard_keys();
    machine.tone(500, 4);
    machine.present();
    machine.wait_key();
}

void show_on_text_screen(Machine& machine, const std::array<std::string, kNoticeRows>& lines) {
    int row = machine.cursor_row(), col = machine.cursor_col();
    // rows 8 to 15 and columns 12 to 67, in the middle of the screen
    auto box = popup_open(machine, 8, 12, 15, 67, kDoubleLineBorder, 7, 4, 7, 4);
    if (box) {
        for (int i = 0; i < kNoticeRows; ++i) {
            popup_goto(*box, i, 2);
            popup_printf(*box, 7, 4, "%s", lines[i].c_str());
        }
    }
    wait_for_answer(machine);
    popup_close(std::move(box));
    machine.set_cursor(row, col);
}

// One glyph at a character cell of the graphics page.
void put_glyph(Machine& machine, int row, int col, std::uint8_t ch) {
    machine.set_cursor(row, col);
    machine.write_char_attr(ch, 3, 1);
}

void show_on_graphics_page(Machine& machine, const std::array<std::string, kNoticeRows>& lines) {
    constexpr int kTop = 8, kLeft = 0;
    constexpr int kBottom = kTop + kNoticeRows + 1;
    int right = machine.text_columns() - 1;
    auto saved_page = machine.graphics_page();
    int row = machine.cursor_row(), col = machine.cursor_col();
    // CP437 double-line frame
    for (int c = kLeft + 1; c < right; ++c) {
        put_glyph(machine, kTop, c, 0xCD);
        put_glyph(machine, kBottom, c, 0xCD);
    }
    put_glyph(machine, kTop, kLeft, 0xC9);
    put_glyph(machine, kTop, right, 0xBB);
    put_glyph(machine, kBottom, kLeft, 0xC8);
    put_glyph(machine, kBottom, right, 0xBC);
    for (int i = 0; i < kNoticeRows; ++i) {
        int r = kTop + 1 + i;
        put_glyph(machine, r, kLeft, 0xBA);
        put_glyph(machine, r, right, 0xBA);
        for (int c = kLeft + 1; c < right; ++c) {
            std::size_t at = static_cast<std::size_t>(c - kLeft - 2);
            bool in_text = c >= kLeft + 2 && at < lines[i].size();
            put_glyph(machine, r, c, in_text ? static_cast<std::uint8_t>(lines[i][at]) : ' ');
        }
    }
    wait_for_answer(machine);
    machine.graphics_page() = saved_page;
    machine.set_cursor(row, col);
    machine.present();
}

}  // namespace

void show_write_failure(Machine& machine, const WrittenFile& file) {
    auto lines = notice_lines(file);
    if (machine.graphics_mode()) {
        show_on_graphics_page(machine, lines);
    } else {
        show_on_text_screen(machine, lines);
    }
}

}  // namespace tvx
