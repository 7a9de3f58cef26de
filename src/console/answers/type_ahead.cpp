#include "console/answers/type_ahead.h"

namespace tvx {

void discard_pending_keys(Machine& machine) {
    // key_available polls the front end, which queues what it has ready
    while (machine.key_available())
        machine.wait_key();
}

}  // namespace tvx
