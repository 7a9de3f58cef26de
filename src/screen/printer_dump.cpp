#include "screen/printer_dump.h"

#include "screen/dump_support.h"

namespace tvx {

namespace {

int run_dumps(Machine& machine, int kind, int p1, int p2, int p3, int p4, int copies, int colours) {
    if (kind == kPrinterHpPcl) return pcl_dump(machine, p1, p2, p3, p4, copies);
    int result = 0;
    for (int copy = 0; copy < copies; ++copy) {
        result = dot_matrix_dump(machine, kind, p1, p2, p3, colours);
        if (result != 0 && result != kDumpStopped) return result;
        if (p4 == 1) send_byte(machine, 0x0C);  // form feed
        // Esc means the user wants the printing to end, not just this copy
        if (result == kDumpStopped) break;
    }
    return result;
}

}  // namespace

int print_screen(Machine& machine, int kind, int p1, int p2, int p3, int p4, int copies,
                 int colours) {
    if (copies < 1 || copies > 99) return kDumpBadCopies;
    if (kind < kPrinterEpson || kind > kPrinterHpPcl) return kDumpBadKind;
    int result = run_dumps(machine, kind, p1, p2, p3, p4, copies, colours);
    // whatever was sent, all copies included, is one job for the spooler
    machine.printer_end_job();
    return result;
}

}  // namespace tvx
