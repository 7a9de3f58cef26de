// Where the printer's bytes go on this PC: a file in the current directory
// that every dump appends to, ready to be sent to a real printer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace tvx {

inline constexpr const char* kPrinterFileName = "tolvanex.prn";

// A printer sink (Machine::set_printer_sink) that appends each byte to the
// file at path and flushes it at once. The file is opened at the first
// byte, so no empty file appears before anything is printed; while it
// cannot be opened, bytes are lost, as on a printer that is off.
std::function<void(std::uint8_t)> printer_file_sink(std::filesystem::path path);

}  // namespace tvx
