// The session's file names and streams. A stream is null when absent; each
// one is closed when the session ends, and every record written through
// file_printf goes to the file at once, so that a killed session loses
// nothing that was accepted.
#pragma once

#include <string>
#include <vector>

#include "pc/file_stream.h"

namespace tvx {

struct SessionFiles {
    std::string history_name = "tolvanex";
    std::string output_base = "tolvanex";
    std::string output_name;
    std::string regret_read_name;
    std::string regret_write_name;
    std::string new_data_base = "tolvanex";

    FileStream history_in;
    FileStream history_out;
    FileStream output_stream;
    FileStream regret_in;
    FileStream regret_out;
    FileStream new_data_stream;
    FileStream new_data_in;  // a new-data file read by batch monitoring

    // Whether each stream was ever obtained in this session (for the reminders).
    bool history_out_created = false;
    bool output_opened = false;
    bool regret_out_created = false;
    // The new-data files created, in the order first created.
    std::vector<std::string> new_data_created;

    void note_new_data_created(const std::string& name);
    void close_all();
};

}  // namespace tvx
