// The console a session works through: the machine, its window stack, the
// session's files and the words that name their place, where answers come
// from and the shared answer buffer.
#pragma once

#include <cstdio>

#include "console/files/folder_words.h"
#include "console/files/session_files.h"
#include "console/windows/window_layer.h"
#include "pc/machine.h"

namespace tvx {

inline constexpr int kAnswerBufferSize = 256;

// Where read_answer takes answers: the keyboard, or a file of answers
// (the batch history file, the regret calcs file, the new-data file).
struct InputSource {
    std::FILE* file = nullptr;  // null: the keyboard
    bool is_keyboard() const { return file == nullptr; }
    bool is(const FileStream& stream) const { return file != nullptr && file == stream.get(); }
};

struct Console {
    explicit Console(Machine& machine) : machine(machine), windows(machine) {}
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Machine& machine;
    WindowLayer windows;
    SessionFiles files;
    const FolderWords* folder_words = &directory_words();
    InputSource input;
    char answer_buffer[kAnswerBufferSize] = {};

    // Window slots through which the screens hand windows to the prompts.
    TextWindow* main_window = nullptr;
    TextWindow* work_window = nullptr;
    TextWindow* mode_window = nullptr;
    TextWindow* menu_window = nullptr;
    TextWindow* regret_menu_window = nullptr;
};

}  // namespace tvx
