#include "analysis/analysis_refusal.h"

namespace tvx {

void refuse_in_window(WindowLayer& windows, TextWindow* window,
                      std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        windows.win_printf(window, 1, "%s", line);
    windows.read_key();
    windows.win_clear(window);
}

}  // namespace tvx
