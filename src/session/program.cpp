/*
 * Runs one session from claiming the folder to the exit status. The steps share a single Session
 * and run in a fixed order, each relying on what earlier ones left in it. A step can end the run
 * early by throwing SessionExit, which is caught here, so files are closed and the result is built
 * on that path too.
 */
#include "session/program.h"

#include <filesystem>

#include "console/files/write_failure_notice.h"
#include "pc/machine.h"
#include "pc/scratch_file.h"
#include "pc/session_exit.h"
#include "pc/standard_output.h"
#include "screen/printer_file.h"
#include "session/session_flow.h"
#include "state/session.h"

namespace tvx {
namespace {

bool all_files_whole(const Machine& machine) {
    for (const auto& file : machine.written_files())
        if (file_fate(*file) != FileFate::kWhole) return false;
    return true;
}

}  // namespace

std::string folder_in_use_message(const Machine& machine) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(machine.directory(), error);
    folder = error ? machine.directory() : folder.lexically_normal();
    // A path such as /data/run/ has an empty last component, so its parent, /data/run, is shown;
    // the root is left as it is.
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
        folder = folder.parent_path();  // "dir/" named as "dir"
    long holder = machine.folder_lock().holder();
    std::string process =
        holder > 0 ? string_printf("process %ld", holder) : std::string("another process");
    return string_printf(
        "tolvanex: %s is in use by another TolVanex session (%s).\n"
        "One session at a time works in a folder: this one ends, and writes nothing.\n",
        folder.c_str(), process.c_str());
}

ProgramResult run_program(Machine& machine, const FolderWords& words) {
    // Comes before anything that touches the folder: the scratch file removal below could
    // otherwise delete files another running session is still writing.
    if (machine.hold_directory() == FolderHold::kInUse) {
        std::string message = folder_in_use_message(machine);
        stdout_write(machine, message);
        return ProgramResult{kFolderInUseStatus, message};
    }
    // What a session or an import killed here left half written goes first.
    remove_stale_scratch_files(machine.directory());
    Session session(machine);
    session.console.folder_words = &words;
    machine.set_interrupt_dialogue([&session] { on_interrupt(session); });
    machine.set_write_failure_notice(
        [&machine](const WrittenFile& file) { show_write_failure(machine, file); });
    // The interrupt callback refers to the local session. Declared after it, the guard is
    // destroyed first and clears both callbacks, even when an exception passes through.
    struct DialogueGuard {
        Machine& machine;
        ~DialogueGuard() {
            machine.set_interrupt_dialogue(nullptr);
            machine.set_write_failure_notice(nullptr);
        }
    } guard{machine};
    // There is no parallel port here: the printer is a file of the current directory.
    if (!machine.has_printer_sink()) machine.set_printer_sink(printer_file_sink(machine));

    int status = 0;
    try {
        start_up(session);
        session_setup(session);
        data_description(session);
        historical_data_entry(session);
        summary_statistics(session);
        reset_analysis_state(session);
        process_capability_menu(session);
    } catch (const SessionExit& exit) {
        status = exit.status;
    }
    session.console.files.close_all();
    // Judged after closing, since buffered writes can still fail then. Only status 0 is replaced,
    // so an Esc exit keeps its 1.
    if (status == 0 && !all_files_whole(machine)) status = kFilesNotWholeStatus;
    return ProgramResult{status, session.farewell};
}

}  // namespace tvx
