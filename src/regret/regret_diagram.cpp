/*
 * Shows a regret function as a full-screen text diagram: the fixed picture comes from
 * regret_diagram_text, the values below it from the session's current RegretSpec. When recording,
 * the function's record is written before the wait for a key and the end record after it.
 */
#include "regret/regret_diagram.h"

#include "console/files/output_records.h"
#include "console/windows/window_layer.h"
#include "regret/regret_diagram_texts.h"

namespace tvx {

void show_regret_diagram(Session& session, RegretType type, bool record) {
    Console& console = session.console;
    WindowLayer& windows = console.windows;
    const RegretSpec& function = session.regret.function;
    const FileStream& output = console.files.output_stream;
    // Recording needs both the caller's request and a usable stream; otherwise the screen still
    // appears and nothing is written.
    bool recording = record && output;

    TextWindow* window = windows.win_reopen(console.work_window, kFullScreen, kBlackOnGreen,
                                            " TolVanex Regret Function ");
    const RegretDiagramText* text = regret_diagram_text(type);
    if (text != nullptr) {
        for (const char* line : text->picture)
            windows.win_printf(window, "%s", line);
        for (const RegretValueLine& line : text->screen_values)
            windows.win_printf(window, line.format, function.*line.value);
        if (recording)
            write_record(output, regret_function_record(regret_code(type), function.target,
                                                        function.parm1, function.parm2));
    }
    windows.win_printf(window, "\n\n\tPress a Key to Continue...");
    windows.read_key();
    if (recording) write_record(output, kRegretDiagramEndRecord());
}

}  // namespace tvx
