// The program's command line: the session alone, in the current directory
// or another one, or `import`; --help and --version answer without a
// terminal, and a wrong command line gets a one-line error and the usage.
#pragma once

#include <filesystem>
#include <ostream>

#include "import/import_command.h"

namespace tvx {

// Exit status for a command line that cannot be carried out.
inline constexpr int kCommandLineMisused = 2;

struct Invocation {
    enum class Action {
        kSession,
        kImport,
        kExamples,  // copy the example files into `directory`
        kReport,    // write the report of `report_name` in `directory`
        kExit,      // answered already (help, version, an error): end with status
    };
    Action action = Action::kSession;
    int status = 0;
    std::filesystem::path directory = ".";  // the session's
    ImportOptions import;
    std::string report_name;
};

Invocation parse_command_line(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err);

}  // namespace tvx
