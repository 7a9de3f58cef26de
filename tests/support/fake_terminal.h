// A program run on a pseudo-terminal that this side plays the terminal
// for: it answers the cell-size and device-attributes queries the way a
// sixel terminal (or one without sixel) does, types keys, and keeps every
// byte the program sends, for tests and benchmarks of the real front end.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::testing {

struct FakeTerminalOptions {
    int lines = 25, columns = 80;
    int cell_width = 10, cell_height = 20;  // told for ESC [ 16 t
    bool answers_cell_size = true;
    bool answers = true;       // false: a terminal that answers nothing at all
    std::string answer_after;  // answers held back until the program has sent this
    // The reply to ESC [ c: a VT340-like one with 4 (sixel) by default.
    std::string attributes = "\x1b[?63;1;2;4;6;9;15;22c";
    std::vector<std::string> environment;  // NAME=VALUE, added to the program's
    bool ignore_hangup = false;            // as under nohup
};

class FakeTerminal {
  public:
    FakeTerminal(const std::filesystem::path& program, const std::filesystem::path& directory,
                 FakeTerminalOptions options = {});
    ~FakeTerminal();
    FakeTerminal(const FakeTerminal&) = delete;
    FakeTerminal& operator=(const FakeTerminal&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void type(std::string_view keys);
    // Reads until the program has sent nothing for quiet_ms (it waits for
    // a key), or timeout_ms passed; false on the timeout or its end.
    bool settle(int quiet_ms = 200, int timeout_ms = 15000);
    // Reads until text has come since the mark (see mark()), or timeout_ms.
    bool wait_for(std::string_view text, int timeout_ms = 15000);
    void mark() { mark_ = output_.size(); }
    // Makes the terminal lines x columns, as a window resized.
    void resize(int lines, int columns);
    // Closes the terminal's side, as a window that is closed.
    void hang_up();
    // Waits for the program's end: its exit status, or -1.
    int wait_exit(int timeout_ms = 15000);
    const std::string& output() const { return output_; }

  private:
    // Reads what is there within timeout_ms; false at the end of the output.
    bool read_some(int timeout_ms);
    void answer_queries();

    FakeTerminalOptions options_;
    int master_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    std::string output_;
    std::size_t answered_ = 0;  // output scanned for queries up to here
    std::size_t mark_ = 0;
};

}  // namespace tvx::testing
