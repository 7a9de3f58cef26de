// Where the printer's bytes go on this PC: a file in the current directory
// that every dump appends to, ready to be sent to a real printer.
#pragma once

#include <string>

#include "pc/machine.h"

namespace tvx {

inline constexpr const char* kPrinterFileName = "tolvanex.prn";

// A printer sink (Machine::set_printer_sink) that spools each print job and
// appends it whole to the file name of machine's current directory when the
// job ends, so that the file holds only whole dumps, each one printable. No
// empty file appears before anything is printed. A job that cannot be
// written is not in the file (a job cut short is taken out again), and the
// machine tells the user; after a failed write nothing more goes to the
// file in this session.
PrinterSink printer_file_sink(Machine& machine, std::string name = kPrinterFileName);

}  // namespace tvx
