// The program in a real terminal: the command line first (help, version and
// import need no terminal), then the keyboard interrupt, the terminal front
// end, the session in its directory, and the closing reminders once the
// terminal is itself again.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/examples_command.h"
#include "pc/machine.h"
#include "report/session_report.h"
#include "session/program.h"
#include "terminal/input_wait.h"
#include "terminal/terminal_front_end.h"

namespace {

// The keyboard interrupt from outside (kill -INT, or Ctrl-C where the
// terminal still makes signals): only recorded here, and the key wait woken;
// the dialogue runs at the next key wait or keyboard poll.
extern "C" void on_interrupt(int) {
    tvx::Machine::request_interrupt();
    tvx::wake_input_wait();
}

int run_session(const std::filesystem::path& directory) {
    if (std::signal(SIGINT, on_interrupt) == SIG_ERR) {
        std::perror("Couldn't set SIGINT...Abort!\n\n");
        return 1;
    }
    // Under a file-size limit a write past it fails (and is reported) instead
    // of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A folder that another session holds is said at once, on the terminal as it is.
    tvx::Machine machine;
    machine.set_directory(directory);
    if (machine.hold_directory() == tvx::FolderHold::kInUse) {
        std::fputs(tvx::folder_in_use_message(machine).c_str(), stderr);
        return tvx::kFolderInUseStatus;
    }
    tvx::TerminalFrontEnd terminal;
    std::string error;
    if (!terminal.start(error)) {
        std::fprintf(stderr, "tolvanex: %s\n", error.c_str());
        return 1;
    }
    machine.attach(&terminal);
    tvx::ProgramResult result;
    try {
        result = tvx::run_program(machine);
    } catch (const std::exception& failure) {
        terminal.stop();
        std::fprintf(stderr, "tolvanex: %s\n", failure.what());
        return 1;
    } catch (...) {
        terminal.stop();
        std::fputs("tolvanex: unexpected failure\n", stderr);
        return 1;
    }
    terminal.stop();
    std::fputs(result.farewell.c_str(), stdout);
    std::fflush(stdout);
    return result.status;
}

}  // namespace

int main(int argc, char** argv) {
    tvx::Invocation invocation = tvx::parse_command_line(argc, argv, std::cout, std::cerr);
    switch (invocation.action) {
        case tvx::Invocation::Action::kExit:
            std::cout.flush();
            return invocation.status;
        case tvx::Invocation::Action::kImport:
            return tvx::run_import(invocation.import, stdout, stderr);
        case tvx::Invocation::Action::kExamples:
            return tvx::run_examples(tvx::example_directories(tvx::running_program()),
                                     invocation.directory, stdout, stderr);
        case tvx::Invocation::Action::kReport:
            return tvx::run_report(invocation.directory, invocation.report_name, stdout, stderr);
        case tvx::Invocation::Action::kSession:
            break;
    }
    return run_session(invocation.directory);
}
