/*
 * Keeps a duplicate-free list of new-data file names and closes the session's seven streams
 * together.
 */
#include "console/files/session_files.h"

#include <algorithm>

namespace tvx {

void SessionFiles::note_new_data_created(const std::string& name) {
    // A linear search, not a set, because the order of first creation must be kept.
    if (std::find(new_data_created.begin(), new_data_created.end(), name) == new_data_created.end())
        new_data_created.push_back(name);
}

void SessionFiles::close_all() {
    history_in.close();
    history_out.close();
    output_stream.close();
    regret_in.close();
    regret_out.close();
    new_data_stream.close();
    new_data_in.close();
}

}  // namespace tvx
