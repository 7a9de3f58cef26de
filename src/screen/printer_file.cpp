#include "screen/printer_file.h"

#include <cstdio>
#include <memory>

namespace tvx {
namespace {

struct PrinterFile {
    explicit PrinterFile(std::filesystem::path path) : path(std::move(path)) {}
    ~PrinterFile() {
        if (file != nullptr) std::fclose(file);
    }
    PrinterFile(const PrinterFile&) = delete;
    PrinterFile& operator=(const PrinterFile&) = delete;

    void write(std::uint8_t byte) {
        if (file == nullptr) file = std::fopen(path.c_str(), "ab");
        if (file == nullptr) return;
        std::fputc(byte, file);
        std::fflush(file);
    }

    std::filesystem::path path;
    std::FILE* file = nullptr;
};

}  // namespace

std::function<void(std::uint8_t)> printer_file_sink(std::filesystem::path path) {
    auto printer = std::make_shared<PrinterFile>(std::move(path));
    return [printer](std::uint8_t byte) { printer->write(byte); };
}

}  // namespace tvx
