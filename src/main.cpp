// The program in a real terminal. (The terminal front end is wired in here.)
#include <cstdio>

#include "console/machine.h"
#include "session/program.h"

int main() {
    tvx::Machine machine;
    tvx::ProgramResult result = tvx::run_program(machine);
    std::fputs(result.farewell.c_str(), stdout);
    return result.status;
}
