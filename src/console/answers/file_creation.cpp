#include "console/answers/file_creation.h"

namespace tvx {
namespace {

FileStream create(Console& console, TextWindow* window, const std::string& name, KeepEarlier keep) {
    Machine& machine = console.machine;
    FileStream stream = keep == KeepEarlier::kYes ? machine.create_file_keeping_copy(name)
                                                  : machine.open_file(name, "w");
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
    created.fell_back = true;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, "%s", messages.cannot_create.c_str());
    created.stream = create(console, window, default_name, keep);
    if (created.stream) {
        windows.win_printf(window, "%s", messages.using_default.c_str());
        name = default_name;
    } else {
        windows.win_printf(window, "%s", messages.cannot_default.c_str());
    }
    return created;
}

}  // namespace tvx
