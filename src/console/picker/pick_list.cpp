// The list keeps two numbers: the first item shown and the row of the bar;
// the item under the bar is their sum. Every key changes them by the rules
// below and the whole list is drawn again before the next key is read.
#include "console/picker/pick_list.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "console/windows/box_drawing.h"

namespace tvx {
namespace {

// A key that chooses an item at once, when every item has its own.
struct HotKeys {
    // Indexed like the items while active; after a blank item the list is shorter, but then it is
    // not used.
    std::vector<std::uint8_t> first_chars;  // of each item, upper case
    bool active = false;
};

// Takes the first character that is not a space from each item. One blank item or one shared
// character turns hot keys off for the whole list: "Read" and "replay" both give 'R', so neither
// can be chosen that way.
HotKeys find_hot_keys(const std::vector<std::string>& items) {
    HotKeys hot;
    std::set<std::uint8_t> seen;
    hot.active = true;
    for (const std::string& item : items) {
        std::size_t at = item.find_first_not_of(' ');
        if (at == std::string::npos) {
            hot.active = false;
            break;
        }
        auto ch = static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(item[at])));
        if (!seen.insert(ch).second) hot.active = false;
        hot.first_chars.push_back(ch);
    }
    return hot;
}

// The item whose hot key this is, or -1.
int hot_key_item(const HotKeys& hot, PcKey key) {
    std::uint8_t ch = char_code(key);
    // Keys without a character, such as the arrows, have code 0 and go on to be handled by scan
    // code.
    if (!hot.active || ch == 0) return -1;
    ch = static_cast<std::uint8_t>(std::toupper(ch));
    auto found = std::find(hot.first_chars.begin(), hot.first_chars.end(), ch);
    return found == hot.first_chars.end() ? -1 : static_cast<int>(found - hot.first_chars.begin());
}

// Holds the scroll position and draws the rows inside the frame. The movements keep bar_ within 0
// to rows_ - 1 and first_ within 0 to count_ - rows_, so that the item under each row exists. This
// relies on pick_list giving a frame with at least one row and no more rows than items.
class PickList {
  public:
    PickList(Machine& machine, const std::vector<std::string>& items, const ScreenRect& frame,
             std::uint8_t attr, std::uint8_t bar_attr)
        : machine_(machine),
          items_(items),
          frame_(frame),
          rows_(frame.rows() - 2),
          count_(static_cast<int>(items.size())),
          attr_(attr),
          bar_attr_(bar_attr) {}

    void draw_items() {
        int first_col = frame_.left + 1, last_col = frame_.right - 1;
        for (int row = 0; row < rows_; ++row) {
            int screen_row = frame_.top + 1 + row;
            std::uint8_t attr = row == bar_ ? bar_attr_ : attr_;
            // put_clipped tells how many columns it used, and the rest are filled with blanks.
            // Without them the bar would end with the text, and a longer item drawn there earlier
            // would show through.
            int written = put_clipped(machine_, screen_row, first_col, last_col,
                                      items_[static_cast<std::size_t>(first_ + row)], attr);
            for (int col = first_col + written; col <= last_col; ++col)
                put_cell(machine_, screen_row, col, ' ', attr);
        }
    }

    int current() const { return first_ + bar_; }

    // Moves the bar first and scrolls only when it is on the top row. On the very first item it
    // jumps to the bottom row of the same page, not to the end of the list.
    void up() {
        if (bar_ > 0)
            --bar_;
        else if (first_ > 0)
            --first_;
        else
            bar_ = rows_ - 1;
    }

    // The mirror of up(): on the last item the bar returns to the top row while the last page
    // stays in view.
    void down() {
        if (bar_ < rows_ - 1)
            ++bar_;
        else if (first_ + rows_ < count_)
            ++first_;
        else
            bar_ = 0;
    }

    // Paging works only when there are more items than rows.
    bool pages() const { return count_ > rows_; }

    void page_up() {
        int k = current();
        if (k == 0) return;
        // From the third page's worth of items on, the bar keeps its row and the list moves. Item
        // 2 * rows_ or later means first_ is above rows_, so the subtraction cannot go below zero.
        if (k < 2 * rows_)
            home();
        else
            first_ -= rows_;
    }

    // With 20 items and 10 rows, item 0 moves to item 10, since 0 + 20 <= 20. Item 1 fails that
    // test and goes to item 19 through end().
    void page_down() {
        int k = current();
        if (k == count_ - 1) return;
        if (k + 2 * rows_ <= count_)
            first_ += rows_;
        else
            end();
    }

    void home() { first_ = bar_ = 0; }

    void end() {
        // Not negative, because there are never more rows than items.
        first_ = count_ - rows_;
        bar_ = rows_ - 1;
    }

  private:
    Machine& machine_;
    // A reference to the caller's items, which must outlive this object and keep their size.
    const std::vector<std::string>& items_;
    ScreenRect frame_;
    int rows_, count_;
    std::uint8_t attr_, bar_attr_;
    // first_ is the item on the top row and bar_ the row of the bar, counted from 0.
    int first_ = 0, bar_ = 0;
};

void draw_title(Machine& machine, const ScreenRect& frame, const std::string& title, int row,
                std::uint8_t attr) {
    // The title is cut to the width between the borders, so the centred text cannot overwrite a
    // corner.
    int width = frame.cols() - 2;
    std::string shown = title.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    int col = frame.left + (frame.cols() - static_cast<int>(shown.size())) / 2;
    put_clipped(machine, row, col, frame.right - 1, shown, attr);
}

}  // namespace

// Draws the frame over the saved screen, then loops between drawing the items and reading a key
// until an item is chosen or Esc is pressed. Returns the item's index, or -1 for Esc and also when
// there is nothing to show or no room for it.
int pick_list(Machine& machine, int top, int left, const std::vector<std::string>& items,
              int visible, int fg, int bg, int border, const std::string& title,
              bool title_at_bottom) {
    int count = static_cast<int>(items.size());
    std::size_t longest = title.size();
    for (const std::string& item : items)
        longest = std::max(longest, item.size());
    // Whatever the items hold, the frame stays on the screen.
    int width = static_cast<int>(std::min<std::size_t>(longest, kScreenCols));
    // Leaves two columns for the borders, so the right one lands on column kScreenCols - 1 at
    // most. The rows below are limited in the same way.
    width = std::min(width, kScreenCols - left - 2);
    // Also limited to the item count, which PickList needs so as not to read past the last item.
    int rows = std::min({visible, count, kScreenRows - top - 2});
    if (count == 0 || top < 0 || left < 0 || width < 1 || rows < 1) return -1;

    ScreenRect frame{top, left, top + rows + 1, left + width + 1};
    std::uint8_t attr = make_attr(fg, bg);
    // Must be made before the first drawing, since it holds what restore() puts back.
    SavedScreen beneath(machine);
    // Both values are kept because the shape is changed while the list is open and set again at
    // the end.
    std::uint8_t cursor_start = machine.cursor_start(), cursor_end = machine.cursor_end();
    machine.set_cursor_shape(static_cast<std::uint8_t>(cursor_start | 0x10), cursor_end);

    draw_box(machine, frame, border, attr, attr);
    draw_title(machine, frame, title, title_at_bottom ? frame.bottom : frame.top, attr);
    draw_drop_shadow(machine, frame);

    HotKeys hot = find_hot_keys(items);
    // The bar uses the same two colours the other way round.
    PickList list(machine, items, frame, attr, make_attr(bg, fg));
    // Differs from both an item index and the -1 of Esc, so the loop ends on either.
    constexpr int kStillChoosing = -2;
    int chosen = kStillChoosing;
    while (chosen == kStillChoosing) {
        list.draw_items();
        PcKey key = machine.wait_key();
        // Hot keys are tried before the movement keys and choose at once, without Enter and
        // without moving the bar.
        int hot_item = hot_key_item(hot, key);
        if (hot_item >= 0) {
            chosen = hot_item;
            break;
        }
        std::uint8_t scan = scan_code(key);
        // When the whole list fits, the paging keys are turned into a scan code that no case
        // handles, so they sound the tone like any unknown key.
        if ((scan == scan::kPgUp || scan == scan::kPgDn) && !list.pages()) scan = 0;
        switch (scan) {
            case scan::kUp:
                list.up();
                break;
            case scan::kDown:
            case scan::kSpace:
                list.down();
                break;
            case scan::kPgUp:
                list.page_up();
                break;
            case scan::kPgDn:
                list.page_down();
                break;
            case scan::kHome:
                list.home();
                break;
            case scan::kEnd:
                list.end();
                break;
            case scan::kEnter:
                chosen = list.current();
                break;
            case scan::kEsc:
                chosen = -1;
                break;
            default:
                machine.tone(500, 4);
                break;
        }
    }

    // Reached by Enter, Esc and hot keys alike, so the screen and cursor shape are put back on
    // each way out of the loop.
    beneath.restore(machine);
    machine.set_cursor_shape(cursor_start, cursor_end);
    return chosen;
}

}  // namespace tvx
