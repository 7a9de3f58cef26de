// The PC the program runs on, held in memory: the 80x25 text cells, the
// hardware cursor, the video mode with its mode-4 display memory, the BIOS
// data the program reads, the keyboard queue, the printer, the clock, the
// speaker and the current directory. Everything above reaches the screen
// and the keyboard only through this class; a FrontEnd shows it to a user
// (a terminal, the web page) or to a test (a key script).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pc/file_stream.h"
#include "pc/folder_lock.h"
#include "pc/kept_copy.h"
#include "pc/pc_keys.h"
#include "pc/written_file.h"

namespace tvx {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kLastScreenRow = kScreenRows - 1;
inline constexpr int kGraphicsPageBytes = 16384;
inline constexpr int kGraphicsWidth = 320;
inline constexpr int kGraphicsHeight = 200;
// The status the program ends with when its keyboard has gone.
inline constexpr int kKeyboardLostStatus = 1;

// The mode-4 page: two bits a pixel, four pixels a byte with the leftmost in
// bits 7-6, 80 bytes a row; even rows in the first bank, odd rows in the
// second, 8 KiB up. Mode 5 lays its page out the same way.
inline constexpr int kMode4BytesPerRow = 80;
inline constexpr int kMode4OddBank = 0x2000;

// The offset in the page of the byte that holds pixel (x, y).
constexpr int mode4_byte_offset(int x, int y) {
    return (y & 1) * kMode4OddBank + kMode4BytesPerRow * (y >> 1) + (x >> 2);
}
// How far the pixel's two bits lie from the byte's low end.
constexpr int mode4_pixel_shift(int x) {
    return 6 - 2 * (x & 3);
}

using GraphicsPage = std::array<std::uint8_t, kGraphicsPageBytes>;
// Colour 0..3 of the pixel (x, y) of a page, which must lie on it.
inline int mode4_pixel(const GraphicsPage& page, int x, int y) {
    return (page[mode4_byte_offset(x, y)] >> mode4_pixel_shift(x)) & 3;
}

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr std::uint8_t make_attr(int fg, int bg) {
    // a foreground of 16..31 blinks; backgrounds keep their low three bits
    int blink = fg > 15 ? 0x80 : 0;
    return static_cast<std::uint8_t>(blink | ((bg & 7) << 4) | (fg & 15));
}

// Text that the graphics library's font output put on the page at a pixel
// position: the top-left corner of its first 8x8 character cell, each
// further character 8 pixels to the right.
struct FontText {
    int x = 0, y = 0;
    std::string text;
    int colour = 0;
    friend bool operator==(const FontText&, const FontText&) = default;
};

struct TimeOfDay {
    int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

class FrontEnd;

// Where the printer's bytes go (INT 17h), and the end of each print job (a
// whole dump), which a sink that spools to a file takes as one record.
struct PrinterSink {
    std::function<void(std::uint8_t)> write;
    std::function<void()> end_job;  // may be empty
};

class Machine {
  public:
    Machine();

    // --- Text display (video BIOS and text memory) -------------------------
    Cell& cell(int row, int col) { return cells_[row * kScreenCols + col]; }
    const Cell& cell(int row, int col) const { return cells_[row * kScreenCols + col]; }
    const std::array<Cell, kScreenRows * kScreenCols>& cells() const { return cells_; }

    // INT 10h 09h: the character in this attribute, count times from the
    // cursor on; the cursor stays. In graphics modes: 8x8 glyphs in colour
    // attr & 3 on black.
    void write_char_attr(std::uint8_t ch, std::uint8_t attr, int count);
    // INT 10h 0Eh: writes at the cursor and advances; CR, LF, BS and BEL act.
    // colour is the foreground used in graphics modes.
    void teletype(std::uint8_t ch, std::uint8_t colour = 3);
    // INT 10h 06h / 07h: scroll rows top..bottom, columns left..right by
    // lines (0 blanks the rectangle); freed lines are blank in attr.
    // -1 for a rectangle outside the screen.
    int scroll_up(int top, int left, int bottom, int right, int lines, std::uint8_t attr);
    int scroll_down(int top, int left, int bottom, int right, int lines, std::uint8_t attr);

    void set_cursor(int row, int col);  // INT 10h 02h
    int cursor_row() const { return cursor_row_; }
    int cursor_col() const { return cursor_col_; }
    // INT 10h 01h: a start line with 10h added hides the cursor.
    void set_cursor_shape(std::uint8_t start, std::uint8_t end);
    std::uint8_t cursor_start() const { return cursor_start_; }
    std::uint8_t cursor_end() const { return cursor_end_; }
    bool cursor_visible() const { return (cursor_start_ & 0x10) == 0; }

    // INT 10h 00h: sets the mode and clears the screen of that mode;
    // INT 10h 0Fh reports it with its column count.
    void set_mode(int mode);
    int video_mode() const { return video_mode_; }
    int text_columns() const;
    bool graphics_mode() const { return video_mode_ >= 4 && video_mode_ <= 6; }

    // --- Mode-4 display memory: two banks, even rows first, odd rows at 2000h
    std::array<std::uint8_t, kGraphicsPageBytes>& graphics_page() { return page_; }
    const std::array<std::uint8_t, kGraphicsPageBytes>& graphics_page() const { return page_; }
    // Colour 0..3 of the pixel (x, y) in the mode-4 layout.
    int pixel(int x, int y) const;
    void set_pixel(int x, int y, int colour);

    // --- The graphics library's font output ----------------------------------
    // Draws the glyphs' lit pixels in colour (the page around them shows
    // through) from the pixel (x, y) on, and keeps the text, so that a front
    // end can show it as text where it shows the page. The texts are
    // forgotten when the mode is set.
    void draw_font_text(int x, int y, std::string_view text, int colour);
    const std::vector<FontText>& font_texts() const { return font_texts_; }

    // --- BIOS data area (segment 0040h) and the adapter's registers --------
    std::uint8_t bios_byte(int offset) const { return bios_data_[offset & 0xFF]; }
    void set_bios_byte(int offset, std::uint8_t value) { bios_data_[offset & 0xFF] = value; }
    std::uint16_t bios_word(int offset) const;
    void set_bios_word(int offset, std::uint16_t value);
    void out_port(std::uint16_t port, std::uint8_t value);
    std::uint8_t colour_select_register() const { return colour_select_; }
    std::array<std::uint8_t, 16>& palette_registers() { return palette_registers_; }
    const std::array<std::uint8_t, 16>& palette_registers() const { return palette_registers_; }
    int bios_palette() const { return bios_palette_; }
    int background() const { return background_; }
    void set_bios_palette(int palette) { bios_palette_ = palette; }  // INT 10h 0Bh BH=1
    void set_background(int colour) { background_ = colour; }        // INT 10h 0Bh BH=0

    // --- Keyboard (INT 16h) ------------------------------------------------
    // 00h: waits; the interrupt dialogue may run first. A keyboard that has
    // gone for good (its terminal closed) ends the session as X does, with
    // kKeyboardLostStatus: no key could ever come.
    PcKey wait_key();
    // 01h and kbhit: polls the front end, never waits. A computation that
    // polls in a tight loop reaches the front end no more often than every
    // kPollInterval; between those polls it sees the keys already queued.
    bool key_available();
    static constexpr std::chrono::milliseconds kPollInterval{10};
    // For a test whose front end counts the polls: 0 reaches it every time.
    void set_poll_interval(std::chrono::milliseconds interval) { poll_interval_ = interval; }
    void discard_keys();
    void push_key(PcKey key) { keys_.push_back(key); }
    // Puts a key taken back in front of the queue, for what asks next.
    void unread_key(PcKey key) { keys_.push_front(key); }
    std::size_t pending_keys() const { return keys_.size(); }

    // What the front ends hand over, whatever they read it from: a key
    // joins the queue; the keyboard interrupt is requested, except while its
    // dialogue runs, which ignores it (a second Ctrl-C there changes
    // nothing). True when it is something that ends a key wait: a key, or
    // an interrupt the dialogue will answer.
    bool take_input(KeyInput input);
    // An interrupt requested (by a front end or a signal) that the dialogue
    // answers at the next key wait or poll: never while the dialogue runs,
    // nor on a machine without one. A front end's wait ends for it.
    bool interrupt_waiting() const;
    // The keyboard interrupt from a signal handler (Ctrl-C or kill -INT
    // where the terminal makes signals): only recorded.
    static void request_interrupt();
    void set_interrupt_dialogue(std::function<void()> dialogue) {
        interrupt_dialogue_ = std::move(dialogue);
    }

    // --- Devices -------------------------------------------------------------
    void printer_write(std::uint8_t byte);  // INT 17h 00h, printer 0
    void printer_end_job();
    void set_printer_sink(PrinterSink sink) { printer_ = std::move(sink); }
    void set_printer_sink(std::function<void(std::uint8_t)> write) {
        printer_ = PrinterSink{std::move(write), {}};
    }
    bool has_printer_sink() const { return static_cast<bool>(printer_.write); }
    TimeOfDay time_of_day();  // INT 21h 2Ch
    void set_clock(std::function<TimeOfDay()> clock) { clock_ = std::move(clock); }
    void tone(int hertz, int ticks);  // the speaker, ticks of 1/18.2 s
    // Lets the front end show the screen and rest up to milliseconds while
    // the program waits on the clock; keys typed meanwhile are kept.
    void rest(int milliseconds);

    // --- Disk ------------------------------------------------------------------
    int current_drive() const { return 2; }  // INT 21h 19h: C = 2
    std::string current_directory() const;   // INT 21h 47h: without drive or leading "\"
    const std::filesystem::path& directory() const { return directory_; }
    // Gives back the hold on the directory before, if any.
    void set_directory(std::filesystem::path dir) {
        folder_lock_.release();
        directory_ = std::move(dir);
    }
    // One session to a directory: takes the directory's lock for as long as
    // this machine lives, unless it holds it already.
    FolderHold hold_directory();
    const FolderLock& folder_lock() const { return folder_lock_; }
    // Names of the ordinary files of the current directory (no dot files).
    std::vector<std::string> list_directory() const;
    // Opens a file of the current directory: mode "r" reads, "w" creates or
    // empties, "a" appends ("b" may follow and changes nothing). As on DOS,
    // a file opened for reading is found whatever the case of its name
    // (TOLVANEX.REG for tolvanex.reg). Only a regular file opens, and the
    // open never blocks (a FIFO, a device or a directory is refused). A file
    // opened for writing joins written_files(). A null stream when it cannot
    // be opened; open_failure() then says why.
    FileStream open_file(const std::string& name, const char* mode);
    // Creates a file as open_file(name, "w") does, but first keeps a file of
    // that name that holds data (anything, without holds_data) as
    // kept_copy_name(name), replacing an older copy; a file without data is
    // emptied and an older copy left as it is. When no copy can be made, the
    // file is left as it was and not opened (open_failure() says why).
    FileStream create_file_keeping_copy(const std::string& name, const HoldsData& holds_data = {});
    // Whether the last open failed only because no copy could be kept.
    bool left_uncopied() const { return left_uncopied_; }
    const std::string& open_failure() const { return open_failure_; }
    std::filesystem::path path_of(const std::string& name) const;
    // The file of the current directory that name stands for when case is
    // ignored: the exact name when it exists, else the one name that matches.
    std::filesystem::path find_file(const std::string& name) const;

    // Every file opened for writing in this session, the latest under each
    // name, as it stands (whole or failed), for the closing.
    const std::vector<std::shared_ptr<WrittenFile>>& written_files() const {
        return written_files_;
    }
    // Shows the user at once that a file could not be written; set by the
    // session, which knows how to show it. Without one a failure is only
    // recorded.
    void set_write_failure_notice(std::function<void(const WrittenFile&)> notice) {
        write_failure_notice_ = std::move(notice);
    }
    // A file stream's first failed write.
    void report_write_failure(const WrittenFile& file);
    // Told after every file this machine opens for writing (created or
    // emptied) and every record its file streams write: for a front end that
    // keeps the directory in storage of its own as well.
    void set_file_change_observer(std::function<void()> observer) {
        file_change_observer_ = std::move(observer);
    }
    void file_changed() {
        if (file_change_observer_) file_change_observer_();
    }
    // A file that could not even be created, for the writers that have no
    // message of their own (the printer file, pictures): recorded with
    // open_failure() as the reason, and shown.
    void report_unwritable(const std::string& name);
    // A file that the session needed but could not create, for the writers
    // that have told the user already: recorded with why (and whether the
    // earlier file of its name was left as it was), not shown again.
    void record_uncreated(const std::string& name, const std::string& why, bool left_as_it_was);

    // --- Front end -----------------------------------------------------------
    void attach(FrontEnd* front_end) { front_end_ = front_end; }
    FrontEnd* front_end() const { return front_end_; }
    // Shows the machine now (the front end redraws what changed).
    void present();

  private:
    void run_pending_interrupt();
    [[noreturn]] static void keyboard_lost();
    void draw_glyph(std::uint8_t ch, int colour, int row, int col);
    void scroll_graphics_up(int lines);
    void clear_text(std::uint8_t attr);

    std::array<Cell, kScreenRows * kScreenCols> cells_{};
    int cursor_row_ = 0, cursor_col_ = 0;
    std::uint8_t cursor_start_ = 6, cursor_end_ = 7;
    int video_mode_ = 3;
    std::array<std::uint8_t, kGraphicsPageBytes> page_{};
    std::vector<FontText> font_texts_;
    std::array<std::uint8_t, 256> bios_data_{};
    std::uint8_t colour_select_ = 0;
    std::array<std::uint8_t, 16> palette_registers_{};
    int bios_palette_ = 0;
    int background_ = 0;

    std::deque<PcKey> keys_;
    std::chrono::milliseconds poll_interval_ = kPollInterval;
    std::chrono::steady_clock::time_point last_poll_{};
    std::function<void()> interrupt_dialogue_;
    bool in_interrupt_dialogue_ = false;

    PrinterSink printer_;
    std::function<TimeOfDay()> clock_;
    std::filesystem::path directory_ = ".";
    FolderLock folder_lock_;
    std::string open_failure_;
    bool left_uncopied_ = false;
    std::vector<std::shared_ptr<WrittenFile>> written_files_;
    std::function<void(const WrittenFile&)> write_failure_notice_;
    std::function<void()> file_change_observer_;
    FrontEnd* front_end_ = nullptr;

    // keep_earlier: null, or what tells data to keep a copy of.
    FileStream open_file(const std::string& name, const char* mode, const HoldsData* keep_earlier);
    void keep_written_file(const std::shared_ptr<WrittenFile>& file, bool appending);
};

}  // namespace tvx
