#include "console/files/session_files.h"

namespace tvx {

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
