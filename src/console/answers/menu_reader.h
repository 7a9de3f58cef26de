// The menus of the program: a window of lines, a key chosen by its scan
// code (so that upper and lower case act alike), the retry prompt for any
// other key, and the chosen letter echoed after the prompt.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "console/windows/window_layer.h"

namespace tvx {

template <typename Action>
struct MenuChoice {
    std::uint8_t scan;
    char letter;
    Action run;
};

struct MenuLayout {
    WindowPlace place;
    WindowStyle style;
    std::initializer_list<const char*> lines;  // plain text, not formats
    int retry_row;                             // the row the retry prompt starts on
    const char* retry;
};

// Opens the menu's window into slot, closing the one the last round left
// there, and writes its lines.
inline TextWindow* open_menu(WindowLayer& windows, TextWindow*& slot, const MenuLayout& layout) {
    TextWindow* menu = windows.win_reopen(slot, layout.place, layout.style);
    windows.win_clear(menu);
    for (const char* line : layout.lines)
        windows.win_printf(menu, "%s", line);
    return menu;
}

// Waits for one of the choices' keys, writing the retry prompt after any
// other key, and echoes the letter of the one chosen.
template <typename Action>
const MenuChoice<Action>& read_menu_choice(WindowLayer& windows, TextWindow* menu,
                                           const MenuLayout& layout,
                                           std::span<const MenuChoice<Action>> choices) {
    for (;;) {
        std::uint8_t scan = scan_code(windows.read_key());
        for (const MenuChoice<Action>& choice : choices) {
            if (choice.scan != scan) continue;
            windows.win_put_raw(menu, "%c", choice.letter);
            return choice;
        }
        windows.win_goto(layout.retry_row, 0);
        windows.win_printf(menu, "%s", layout.retry);
    }
}

// The rounds of a menu: its window opened afresh into slot, a choice read
// and its action run on context, until a choice without an action.
template <typename Context>
void run_menu(WindowLayer& windows, TextWindow*& slot, const MenuLayout& layout,
              std::span<const MenuChoice<void (*)(Context&)>> choices, Context& context) {
    for (;;) {
        TextWindow* menu = open_menu(windows, slot, layout);
        const MenuChoice<void (*)(Context&)>& choice =
            read_menu_choice(windows, menu, layout, choices);
        if (choice.run == nullptr) return;
        choice.run(context);
    }
}

}  // namespace tvx
