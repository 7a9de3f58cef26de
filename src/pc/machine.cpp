/*
 * Plays the PC's screen, keyboard, clock, printer and disk folder to the program that runs on it.
 * Characters go to the cell array or, in graphics modes, are drawn as glyphs into the page. Keys
 * travel from the front end through take_input into a queue that wait_key and key_available serve.
 * Interrupts bypass that queue: a request only sets a flag, and the dialogue runs when the program
 * next waits, polls or rests. Files opened for writing enter a table whose records are shared with
 * their streams, so a failed write shows up in both.
 */
#include "pc/machine.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "pc/bios_data.h"
#include "pc/font8x8.h"
#include "pc/front_end.h"
#include "pc/kept_copy.h"
#include "pc/regular_file.h"
#include "pc/session_exit.h"

namespace tvx {
namespace {

// One flag for the whole process, shared by all Machine objects; its type is one that a signal
// handler may set.
volatile std::sig_atomic_t g_interrupt_requested = 0;

// Font texts kept at most; the oldest go first.
constexpr std::size_t kMaxFontTexts = 256;

// Four glyph bits as one byte of four pixels in each colour: each bit
// becomes the colour's two bits, the leftmost pixel in the high ones.
constexpr std::array<std::array<std::uint8_t, 16>, 4> nibble_pixels() {
    // Bits 1010 in colour 2 give 10 00 10 00, that is 0x88.
    std::array<std::array<std::uint8_t, 16>, 4> table{};
    for (int colour = 0; colour < 4; ++colour)
        for (int bits = 0; bits < 16; ++bits) {
            int byte = 0;
            for (int k = 0; k < 4; ++k)
                if ((bits >> (3 - k)) & 1) byte |= colour << mode4_pixel_shift(k);
            table[colour][bits] = static_cast<std::uint8_t>(byte);
        }
    return table;
}
constexpr auto kNibblePixels = nibble_pixels();

// All four edges are inclusive. The right edge is checked against kScreenCols, not against the
// columns of the mode in force.
bool valid_rect(int top, int left, int bottom, int right) {
    return top >= 0 && left >= 0 && bottom <= kLastScreenRow && right < kScreenCols &&
           top <= bottom && left <= right;
}

}  // namespace

Machine::Machine() {
    set_mode(3);
    // out_port works out the colour select port from this word, so it has to be stored before the
    // program writes to that port.
    set_bios_word(bios::kCrtPort, bios::kColourCrtPort);
    set_bios_byte(bios::kActivePage, 0);
}

// --- Text display ------------------------------------------------------------

int Machine::text_columns() const {
    switch (video_mode_) {
        case 0:
        case 1:
        case 4:
        case 5:
            return 40;
        default:
            return 80;
    }
}

// Works on copies of the cursor position, so the cursor itself stays put. A run wraps at the row's
// end and stops after the last row without scrolling: in 80 columns, 5 characters from column 78
// put two on that row and three on the next.
void Machine::write_char_attr(std::uint8_t ch, std::uint8_t attr, int count) {
    int row = cursor_row_, col = cursor_col_;
    int columns = text_columns();
    for (int i = 0; i < count && row <= kLastScreenRow; ++i) {
        if (graphics_mode()) {
            draw_glyph(ch, attr, row, col);
        } else {
            cell(row, col) = Cell{ch, attr};
        }
        if (++col >= columns) {
            col = 0;
            ++row;
        }
    }
}

// Carriage return, backspace and bell are finished inside the switch. A line feed, or a character
// that fills the last column, breaks out of it to the row advance below; a plain line feed keeps
// its column.
void Machine::teletype(std::uint8_t ch, std::uint8_t colour) {
    int columns = text_columns();
    switch (ch) {
        case '\r':
            cursor_col_ = 0;
            return;
        case '\n':
            break;
        case '\b':
            if (cursor_col_ > 0) --cursor_col_;
            return;
        case 7:
            tone(800, 4);
            return;
        default:
            if (graphics_mode()) {
                draw_glyph(ch, colour, cursor_row_, cursor_col_);
            } else {
                cell(cursor_row_, cursor_col_).ch = ch;  // the cell keeps its attribute
            }
            if (++cursor_col_ < columns) return;
            cursor_col_ = 0;
            break;
    }
    // line feed: next row, scrolling the whole screen at the bottom
    if (cursor_row_ < kLastScreenRow) {
        ++cursor_row_;
    } else if (graphics_mode()) {
        scroll_graphics_up(1);
    } else {
        // The attribute is read from the bottom row before anything moves, so the blank row
        // continues the colours found there at the cursor's column.
        scroll_up(0, 0, kLastScreenRow, kScreenCols - 1, 1, cell(kLastScreenRow, cursor_col_).attr);
    }
}

// Returns -1 and changes nothing for a bad rectangle. A line count of zero or less, or above the
// height, blanks the whole rectangle.
int Machine::scroll_up(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
    if (!valid_rect(top, left, bottom, right)) return -1;
    int height = bottom - top + 1;
    if (lines <= 0 || lines > height) lines = height;
    std::size_t width = static_cast<std::size_t>(right - left + 1);
    // Going from the top down reads each source row before it is overwritten: with one line, row 5
    // takes row 6 before row 6 takes row 7.
    for (int r = top; r <= bottom; ++r) {
        Cell* to = &cell(r, left);
        int from = r + lines;
        if (from <= bottom)
            std::copy_n(&cell(from, left), width, to);
        else
            std::fill_n(to, width, Cell{' ', attr});
    }
    return 0;
}

int Machine::scroll_down(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
    if (!valid_rect(top, left, bottom, right)) return -1;
    int height = bottom - top + 1;
    if (lines <= 0 || lines > height) lines = height;
    std::size_t width = static_cast<std::size_t>(right - left + 1);
    // The mirror of scroll_up: rows move downwards, so the copy has to run from the bottom up or
    // the top row would be repeated all the way down.
    for (int r = bottom; r >= top; --r) {
        Cell* to = &cell(r, left);
        int from = r - lines;
        if (from >= top)
            std::copy_n(&cell(from, left), width, to);
        else
            std::fill_n(to, width, Cell{' ', attr});
    }
    return 0;
}

void Machine::set_cursor(int row, int col) {
    cursor_row_ = std::clamp(row, 0, kLastScreenRow);
    cursor_col_ = std::clamp(col, 0, text_columns() - 1);
}

void Machine::set_cursor_shape(std::uint8_t start, std::uint8_t end) {
    cursor_start_ = start;
    cursor_end_ = end;
}

void Machine::clear_text(std::uint8_t attr) {
    cells_.fill(Cell{' ', attr});
}

// The mode is stored first because text_columns, used below for the BIOS column count, derives its
// answer from it. Text, graphics page, recorded font texts and cursor position all start afresh.
void Machine::set_mode(int mode) {
    video_mode_ = mode;
    clear_text(0x07);
    page_.fill(0);
    font_texts_.clear();
    cursor_row_ = cursor_col_ = 0;
    set_bios_byte(bios::kVideoMode, static_cast<std::uint8_t>(mode));
    set_bios_word(bios::kColumns, static_cast<std::uint16_t>(text_columns()));
    set_bios_byte(bios::kColourSelect, mode == 6 ? 0x3F : 0x30);
}

// --- Mode-4 display memory ---------------------------------------------------

int Machine::pixel(int x, int y) const {
    // Outside the page a pixel reads as 0, and set_pixel ignores it, so callers may run over the
    // edges.
    if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) return 0;
    return mode4_pixel(page_, x, y);
}

void Machine::set_pixel(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) return;
    std::uint8_t& byte = page_[mode4_byte_offset(x, y)];
    int shift = mode4_pixel_shift(x);
    // Clears the pixel's two bits, then sets them: colour 2 at shift 4 turns 0xFF into 0xCF and
    // then 0xEF. Colours are taken modulo 4.
    byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | ((colour & 3) << shift));
}

void Machine::draw_glyph(std::uint8_t ch, int colour, int row, int col) {
    // In mode 4 a character cell is 8x8 pixels; attribute bit 7 XORs the glyph.
    // A cell's row of 8 pixels is two whole bytes of the page, written as such.
    const Glyph& glyph = font8x8_glyph(ch);
    bool exclusive_or = (colour & 0x80) != 0;
    int left = col * 8;
    // A cell that does not fit sideways is skipped whole, since its two bytes would fall outside
    // the pixel row; downwards it is clipped row by row.
    if (left < 0 || left + 8 > kGraphicsWidth) return;
    const std::array<std::uint8_t, 16>& in_colour = kNibblePixels[colour & 3];
    for (int gy = 0; gy < 8; ++gy) {
        int y = row * 8 + gy;
        if (y < 0) continue;
        if (y >= kGraphicsHeight) return;
        int offset = mode4_byte_offset(left, y);
        for (int half = 0; half < 2; ++half) {
            // Half 0 takes the glyph's high nibble and half 1 the low one: a row of 0xC3 in colour
            // 1 becomes the bytes 0x50 and 0x05.
            std::uint8_t pattern = in_colour[(glyph[gy] >> (4 - 4 * half)) & 15];
            std::uint8_t& byte = page_[offset + half];
            // Without XOR the whole cell is replaced, unlit pixels becoming 0. With XOR, drawing
            // the same glyph again restores what was there.
            byte = exclusive_or ? static_cast<std::uint8_t>(byte ^ pattern) : pattern;
        }
    }
}

// Unlike draw_glyph, this sets only the lit pixels, so the background shows through, and it may
// start at any pixel. The text is also recorded in font_texts_ with its place and colour.
void Machine::draw_font_text(int x, int y, std::string_view text, int colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(text[i]));
        int left = x + 8 * static_cast<int>(i);
        for (int gy = 0; gy < 8; ++gy) {
            for (int gx = 0; gx < 8; ++gx) {
                if (glyph_bit(glyph, gx, gy)) set_pixel(left + gx, y + gy, colour);
            }
        }
    }
    // The same place again replaces what was there; the list stays short
    // however often a screen redraws its texts.
    std::erase_if(font_texts_, [x, y](const FontText& old) { return old.x == x && old.y == y; });
    if (font_texts_.size() >= kMaxFontTexts) font_texts_.erase(font_texts_.begin());
    font_texts_.push_back(FontText{x, y, std::string(text), colour & 3});
}

void Machine::scroll_graphics_up(int lines) {
    int shift = lines * 8;
    // Top-down order means that the source rows, which lie below, are still unchanged when read;
    // rows with no source are set to 0.
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x) {
            int from = y + shift;
            set_pixel(x, y, from < kGraphicsHeight ? pixel(x, from) : 0);
        }
    }
}

// --- BIOS data and ports -----------------------------------------------------

std::uint16_t Machine::bios_word(int offset) const {
    // Low byte first, as set_bios_word stores it: 0x1234 is kept as 0x34 followed by 0x12.
    return static_cast<std::uint16_t>(bios_byte(offset) | (bios_byte(offset + 1) << 8));
}

void Machine::set_bios_word(int offset, std::uint16_t value) {
    set_bios_byte(offset, static_cast<std::uint8_t>(value & 0xFF));
    set_bios_byte(offset + 1, static_cast<std::uint8_t>(value >> 8));
}

void Machine::out_port(std::uint16_t port, std::uint8_t value) {
    // The port is compared with the address held in the BIOS data at this moment; writes to other
    // ports have no effect.
    if (port == bios_word(bios::kCrtPort) + bios::kColourSelectPortOffset) colour_select_ = value;
}

// --- Keyboard ----------------------------------------------------------------

void Machine::request_interrupt() {
    g_interrupt_requested = 1;
}

bool Machine::interrupt_waiting() const {
    // The same three conditions that run_pending_interrupt tests, so true means the next call
    // there will start the dialogue.
    return g_interrupt_requested != 0 && !in_interrupt_dialogue_ && interrupt_dialogue_;
}

// True tells the front end that its wait can end, because a key is queued or an interrupt is ready
// to be answered. An interrupt during the dialogue is dropped, and key 0 counts as no key.
bool Machine::take_input(KeyInput input) {
    if (input.interrupt) {
        if (in_interrupt_dialogue_) return false;
        request_interrupt();
        return interrupt_waiting();
    }
    if (input.key == 0) return false;
    push_key(input.key);
    return true;
}

void Machine::run_pending_interrupt() {
    if (!g_interrupt_requested || in_interrupt_dialogue_ || !interrupt_dialogue_) return;
    g_interrupt_requested = 0;
    // the signal is ignored while the dialogue runs
    struct Guard {
        // Being a destructor, this also runs when the dialogue leaves by an exception such as
        // SessionExit. Clearing the request drops any that came in meanwhile, which would
        // otherwise reopen the dialogue at once.
        bool& flag;
        ~Guard() {
            flag = false;
            g_interrupt_requested = 0;
        }
    } guard{in_interrupt_dialogue_};
    // The dialogue may itself call wait_key, which comes back to this method; the flag stops it
    // from starting a second dialogue inside the first.
    in_interrupt_dialogue_ = true;
    interrupt_dialogue_();
}

PcKey Machine::wait_key() {
    // Loops because wait_for_input may return for an interrupt with no key queued; the next round
    // answers it and waits again.
    for (;;) {
        run_pending_interrupt();
        if (!keys_.empty()) {
            PcKey key = keys_.front();
            keys_.pop_front();
            return key;
        }
        // With no front end no key can arrive, so once the queue is empty the program gets Esc
        // instead of waiting for ever.
        if (front_end_ == nullptr) return key::kEsc;
        if (!front_end_->wait_for_input(*this)) keyboard_lost();
    }
}

bool Machine::key_available() {
    run_pending_interrupt();
    if (keys_.empty() && front_end_ != nullptr) {
        auto now = std::chrono::steady_clock::now();
        // Too soon after the last poll the answer is simply no, which keeps a program that polls
        // in a tight loop from redrawing each time. Keys already queued are reported without this
        // delay.
        if (now - last_poll_ < poll_interval_) return false;
        last_poll_ = now;
        if (!front_end_->poll_input(*this)) keyboard_lost();
        // The poll may have brought an interrupt; it is answered before the queue is examined,
        // since the dialogue may use up keys.
        run_pending_interrupt();
    }
    return !keys_.empty();
}

void Machine::keyboard_lost() {
    // Does not return: the exception unwinds the program, so wait_key and its like cannot go on
    // looping for a key that will not come.
    throw SessionExit{kKeyboardLostStatus};
}

void Machine::discard_keys() {
    keys_.clear();
}

// --- Devices -----------------------------------------------------------------

void Machine::printer_write(std::uint8_t byte) {
    if (printer_.write) printer_.write(byte);
}

void Machine::printer_end_job() {
    if (printer_.end_job) printer_.end_job();
}

TimeOfDay Machine::time_of_day() {
    // An installed clock replaces the system's altogether.
    if (clock_) return clock_();
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Nanoseconds become hundredths of a second: 123,456,789 gives 12.
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec,
                     static_cast<int>(now.tv_nsec / 10'000'000)};
}

void Machine::tone(int hertz, int ticks) {
    // Ticks count as 55 milliseconds each, so the bell's 4 ticks last 220.
    if (front_end_ != nullptr) front_end_->tone(hertz, ticks * 55);
}

void Machine::rest(int milliseconds) {
    // Without a front end the rest takes no time at all.
    if (front_end_ == nullptr) return;
    if (!front_end_->rest(*this, milliseconds)) keyboard_lost();
    run_pending_interrupt();
}

void Machine::present() {
    if (front_end_ != nullptr) front_end_->present(*this);
}

// --- Disk --------------------------------------------------------------------

std::string Machine::current_directory() const {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(directory_, error);
    // Drops the root and turns the slashes round, so /data/work reads data\work. The root itself,
    // like a path that cannot be made absolute, gives an empty string.
    std::string text = error ? std::string() : absolute.lexically_normal().relative_path().string();
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

FolderHold Machine::hold_directory() {
    // FolderLock::take gives back a held lock before taking it anew, so without this test a
    // repeated call would let another session slip in between.
    if (folder_lock_.held()) return FolderHold::kHeld;
    return folder_lock_.take(directory_);
}

std::vector<std::string> Machine::list_directory() const {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the walk quietly, and the names gathered so far are returned.
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code type_error;
        if (name.empty() || name[0] == '.' || !it->is_regular_file(type_error)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());  // a directory's own order means nothing here
    return names;
}

std::filesystem::path Machine::path_of(const std::string& name) const {
    return directory_ / name;
}

// An exact match wins, and a name containing a slash is not searched for. Otherwise a single file
// that differs only in case is accepted. When nothing fits, the exact path comes back and the
// failure is left to whoever opens it.
std::filesystem::path Machine::find_file(const std::string& name) const {
    std::filesystem::path exact = path_of(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error) || name.find('/') != std::string::npos) return exact;
    std::filesystem::path found;
    for (const std::string& candidate : list_directory()) {
        if (strcasecmp(candidate.c_str(), name.c_str()) != 0) continue;
        if (!found.empty()) return exact;  // two names differ only in case: take neither
        found = path_of(candidate);
    }
    return found.empty() ? exact : found;
}

FileStream Machine::open_file(const std::string& name, const char* mode) {
    return open_file(name, mode, nullptr);
}

FileStream Machine::create_file_keeping_copy(const std::string& name, const HoldsData& holds_data) {
    return open_file(name, "w", &holds_data);
}

// The first letter of mode decides: r reads, a appends, and other letters empty the file. On
// failure the stream is empty and open_failure_ says why, until the next call clears it.
FileStream Machine::open_file(const std::string& name, const char* mode,
                              const HoldsData* keep_earlier) {
    open_failure_.clear();
    left_uncopied_ = false;
    if (name.empty()) {
        open_failure_ = std::strerror(ENOENT);
        return FileStream();
    }
    bool reading = mode[0] == 'r';
    bool appending = mode[0] == 'a';
    // A file whose contents are kept is emptied only once they are.
    bool emptying = !reading && !appending;
    int flags = reading     ? O_RDONLY
                : appending ? O_WRONLY | O_CREAT | O_APPEND
                            : O_WRONLY | O_CREAT | (keep_earlier != nullptr ? 0 : O_TRUNC);
    // Only reading searches without regard to case; writing uses the name exactly as given.
    std::filesystem::path path = reading ? find_file(name) : path_of(name);
    struct stat info {};
    int fd = open_regular_file(path, flags, info, open_failure_);
    if (fd < 0) return FileStream();
    std::string kept;
    // An empty file has nothing to save, so it is not copied and an older copy stays.
    if (emptying && keep_earlier != nullptr && info.st_size > 0) {
        std::string why;
        kept = kept_copy_name(name);
        // Passing info makes keep_copy refuse if the path no longer leads to the file open on fd,
        // so the file copied is the one emptied below.
        KeptCopy copied = keep_copy(path, info, path_of(kept), *keep_earlier, why);
        if (copied == KeptCopy::kFailed) {
            open_failure_ = "its contents could not be kept as " + kept + " (" + why + ")";
            left_uncopied_ = true;
            ::close(fd);
            return FileStream();
        }
        // The record must not name a copy that this opening did not make.
        if (copied == KeptCopy::kNothingToKeep) kept.clear();
        if (::ftruncate(fd, 0) != 0) {
            open_failure_ = std::strerror(errno);
            ::close(fd);
            return FileStream();
        }
    }
    std::FILE* file = ::fdopen(fd, reading ? "r" : appending ? "a" : "w");
    if (file == nullptr) {
        open_failure_ = std::strerror(errno);
        ::close(fd);
        return FileStream();
    }
    if (reading) return FileStream(file);
    auto written = std::make_shared<WrittenFile>();
    written->name = name;
    written->path = path;
    written->device = info.st_dev;
    written->inode = info.st_ino;
    written->opened = true;
    // FileStream cuts the file back to this length when a write fails: appending to a file of 300
    // bytes, a broken first record leaves 300.
    written->whole_size = appending ? info.st_size : 0;
    written->kept_copy = kept;
    // Has to come before the return below, which moves the pointer into the stream; table and
    // stream then share one record.
    keep_written_file(written, appending);
    file_changed();  // created, or emptied
    return FileStream(file, std::move(written), this);
}

// The newest opening of a file stands for it; an emptied file starts afresh,
// but one appended to keeps an earlier failure, since what that write lost
// is still missing.
void Machine::keep_written_file(const std::shared_ptr<WrittenFile>& file, bool appending) {
    for (auto it = written_files_.begin(); it != written_files_.end(); ++it) {
        if ((*it)->path != file->path) continue;
        // A failure carried over also makes the new stream refuse records, because
        // FileStream::write checks it first.
        if (appending && !file->failed()) file->failure = (*it)->failure;
        // One entry per path is kept, so the search can stop here. A stream still open on the old
        // record keeps it alive through its own pointer.
        written_files_.erase(it);
        break;
    }
    written_files_.push_back(file);
}

void Machine::report_write_failure(const WrittenFile& file) {
    if (write_failure_notice_) write_failure_notice_(file);
}

void Machine::report_unwritable(const std::string& name) {
    auto file = std::make_shared<WrittenFile>();
    file->name = name;
    file->path = path_of(name);
    // Takes the reason left by the latest open_file, so call this before opening anything else.
    // The fallback text keeps the failure from being empty.
    file->failure = open_failure_.empty() ? std::strerror(EIO) : open_failure_;
    keep_written_file(file, true);
    report_write_failure(*file);
}

// Enters the failure in the table without calling the notice, unlike report_unwritable, and
// replaces an earlier record of the same path.
void Machine::record_uncreated(const std::string& name, const std::string& why,
                               bool left_as_it_was) {
    auto file = std::make_shared<WrittenFile>();
    file->name = name;
    file->path = path_of(name);
    file->failure = why.empty() ? std::strerror(EIO) : why;
    file->left_as_it_was = left_as_it_was;
    keep_written_file(file, false);
}

}  // namespace tvx
