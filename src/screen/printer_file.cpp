#include "screen/printer_file.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tvx {
namespace {

struct PrinterFile {
    PrinterFile(Machine& machine, std::string name) : machine(machine), name(std::move(name)) {}

    void end_job() {
        if (job.empty()) return;
        // opened for each job, so that a file deleted between dumps starts afresh
        FileStream file = machine.open_file(name, "ab");
        if (!file) {
            machine.report_unwritable(name);
        } else if (file.failed()) {
            machine.report_write_failure(*file.written());  // an earlier job stopped the file
        } else {
            file.write(job.data(), job.size());
        }
        job.clear();
    }

    Machine& machine;
    std::string name;
    std::vector<std::uint8_t> job;
};

}  // namespace

PrinterSink printer_file_sink(Machine& machine, std::string name) {
    auto printer = std::make_shared<PrinterFile>(machine, std::move(name));
    return PrinterSink{[printer](std::uint8_t byte) { printer->job.push_back(byte); },
                       [printer] { printer->end_job(); }};
}

}  // namespace tvx
