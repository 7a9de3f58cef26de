#include "console/answers/file_creation.h"

#include "console/files/history_lines.h"

namespace tvx {
namespace {

bool holds_history(std::FILE* file) {
    return replayed_observation_lines(file) > 0;
}

bool holds_new_data(std::FILE* file) {
    return observation_lines_left(file) > 0;
}

FileStream create(Console& console, TextWindow* window, const std::string& name, KeepEarlier keep) {
    Machine& machine = console.machine;
    FileStream stream = keep == KeepEarlier::kNo ? machine.open_file(name, "w")
                        : keep == KeepEarlier::kHistory
                            ? machine.create_file_keeping_copy(name, holds_history)
                            : machine.create_file_keeping_copy(name, holds_new_data);
    // Only a file left alone for want of a copy has a reason worth telling:
    // the user's earlier data are still there.
    if (!stream && machine.left_uncopied())
        console.windows.win_printf(window, "\t%s is left as it was: %s.\n", name.c_str(),
                                   machine.open_failure().c_str());
    return stream;
}

}  // namespace

CreatedFile create_with_fallback(Console& console, TextWindow* window, std::string& name,
                                 const std::string& default_name, const CreationMessages& messages,
                                 KeepEarlier keep) {
    CreatedFile created;
    created.stream = create(console, window, name, keep);
    if (created.stream) return created;
    Machine& machine = console.machine;
    std::string why = machine.open_failure();
    bool left_as_it_was = machine.left_uncopied();
    created.fell_back = true;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, "%s", messages.cannot_create.c_str());
    created.stream = create(console, window, default_name, keep);
    if (created.stream) {
        windows.win_printf(window, "%s", messages.using_default.c_str());
        name = default_name;
    } else {
        windows.win_printf(window, "%s", messages.cannot_default.c_str());
        // What the session records goes nowhere: the reminders say so, and
        // the session ends with the status of a file that is not whole.
        machine.record_uncreated(name, why, left_as_it_was);
    }
    return created;
}

}  // namespace tvx
