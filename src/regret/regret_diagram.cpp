#include "regret/regret_diagram.h"

#include "console/windows/window_layer.h"
#include "regret/regret_diagram_texts.h"

namespace tvx {

void show_regret_diagram(Session& session, RegretType type, bool record) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    const RegretSpec& function = session.regret.function;
    const FileStream& output = console.files.output_stream;
    bool recording = record && output;

    console.work_window =
        windows.win_open(0, 0, 23, 78, 0, 2, 1, 0, 2, " TolVanex Regret Function ", 0, 2, "", 0, 2);
    TextWindow* window = console.work_window;
    const RegretDiagramText* text = regret_diagram_text(type);
    if (text != nullptr) {
        for (const char* line : text->picture)
            windows.win_printf(window, 1, "%s", line);
        for (const RegretValueLine& line : text->screen_values)
            windows.win_printf(window, 1, line.format, function.*line.value);
        if (recording) {
            file_printf(output, "%s", text->record_type_line);
            for (const RegretValueLine& line : text->record_values)
                file_printf(output, line.format, function.*line.value);
        }
    }
    windows.win_printf(window, 1, "\n\n\tPress a Key to Continue...");
    windows.read_key();
    if (recording) file_printf(output, "\n");
}

}  // namespace tvx
