/*
 * Lets the user pick one of the matching files and answers through two strings. `name` comes in as
 * the extension to look for and goes out as the chosen upper-case base name, or as a mark for
 * nothing found or an escaped list. `file_name` is filled only by a choice, so it stays empty
 * beside either mark.
 */
#include "console/picker/file_picker.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "console/files/file_names.h"
#include "console/picker/file_picker_listing.h"
#include "console/picker/pick_list.h"
#include "console/windows/box_drawing.h"
#include "console/windows/popup_box.h"
#include "pc/standard_output.h"

namespace tvx {
namespace {

constexpr std::size_t kMostNames = 20;
constexpr int kMostRows = 10;

// The base name of a file as DOS lists it.
std::string dos_base(const std::string& file_name) {
    std::string base = cut_to_base(file_name);
    // toupper is undefined for negative values, hence the cast for bytes above 127.
    for (char& ch : base)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return base;
}

void show_no_files(Machine& machine, const std::string& place) {
    std::unique_ptr<PopupBox> box =
        popup_open(machine, 4, 23, 8, 67, kDoubleLineBorder, 7, 4, 7, 4);
    if (box) {
        popup_goto(*box, 1, 1);
        popup_printf(*box, 7, 4, "No .HST Files Found... %s", place.c_str());
    }
    // Waits for a key even when the box did not open.
    machine.wait_key();
    popup_close(std::move(box));
}

}  // namespace

void pick_history_file(Console& console, std::string& name, std::string& file_name) {
    Machine& machine = console.machine;
    file_name.clear();
    std::string place = console.folder_words->search_place(machine, name);
    // %3s pads but never cuts: "HST" gives "*.HST".
    std::string wildcard = string_printf("*.%3s", name.c_str());
    std::vector<std::string> files = list_files(machine, wildcard, kMostNames);
    if (files.empty()) {
        show_no_files(machine, place);
        name = kPickNotFound;
        return;
    }

    std::vector<std::string> bases;
    // Keeps the order of `files`, so one index serves both lists.
    for (const std::string& file : files)
        bases.push_back(dos_base(file));
    // 4 files give 4 rows, 12 give 10.
    int visible = std::min(static_cast<int>(bases.size()), kMostRows);
    int chosen = pick_list(machine, 7, 8, bases, visible, 0, 7, kDoubleLineBorder, "FileNames");
    if (chosen < 0) {
        name = kPickEscaped;
        return;
    }
    name = bases[static_cast<std::size_t>(chosen)];
    file_name = files[static_cast<std::size_t>(chosen)];
}

}  // namespace tvx
