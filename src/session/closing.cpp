#include <cstdarg>

#include "console/file_names.h"
#include "console/session_exit.h"
#include "console/standard_output.h"
#include "console/window_layer.h"
#include "session/session_flow.h"

namespace tvx {
namespace {

// Writes to the standard output and keeps the text for the real terminal.
void remind(Session& session, const char* format, ...) TVX_PRINTF(2, 3);
void remind(Session& session, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = string_vprintf(format, args);
    va_end(args);
    stdout_write(session.machine, text);
    session.farewell += text;
}

}  // namespace

void close_session(Session& session) {
    SessionFiles& files = session.console.files;
    files.close_all();

    session.machine.set_cursor(kLastScreenRow, 0);
    stdout_write(session.machine, "\n");
    session.console.windows.clear_to_end_of_screen(2, 0);

    remind(session, "\nREMINDER(S) :\n");
    if (files.history_out_created) {
        remind(session, "\nTOLVANEX created a Batch History Input file... %s\n",
               files.history_name.c_str());
        files.history_name = cut_to_base(files.history_name);
        remind(session, "\n\tYou can invoke TOLVANEX and specify %s [.hst]",
               files.history_name.c_str());
        remind(session, "\n\tas Batch History Input file to replay the present session.\n\n");
    }
    if (files.regret_out_created) {
        remind(session, "\nTOLVANEX created a Regret Calcs file... %s\n",
               files.regret_write_name.c_str());
        remind(session, "\n\tYou may edit this file and change its filename extension");
        remind(session, "\n\tto .REG to use Automatic Regret Calculations in future");
        remind(session, "\n\tTOLVANEX runs with Batch History Input from %s\n\n",
               files.history_name.c_str());
    }
    if (files.new_data_created) {
        remind(session, "\nTOLVANEX created a New Data Input file... %s\n",
               files.new_data_base.c_str());
        files.new_data_base = cut_to_base(files.new_data_base);
        remind(session, "\n\tYou can edit & UPDATE the %s [.new] Input",
               files.new_data_base.c_str());
        remind(session, "\n\tfile to CONTINUE... Capability Monitoring.\n\n");
    }
    if (files.output_opened) {
        remind(session, "\nTOLVANEX created an Output File named... %s\n",
               files.output_name.c_str());
        remind(session, "\n\tUse the DOS invocation... TYPE %s | MORE", files.output_name.c_str());
        remind(session, "\n\tto review detailed computational results from");
        remind(session, "\n\tthis TOLVANEX run.\n\n");
    }
    throw SessionExit{0};
}

}  // namespace tvx
