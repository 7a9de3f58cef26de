// The import of a table from any bytes: each bit of its first byte or two
// picks one choice. The first byte: the separator (bits 0-1), the header rule
// (2-3), single values or pairs (4), the moving statistics (5-6) and a
// start-up value (7); the second: --first (bit 7) and the size of the pieces
// the bytes arrive in (bits 0-6). Every
// input must end as a history text or a refusal that names its place, with
// no crash, leak, hang or undefined behaviour on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_target.h"
#include "import/table_import.h"

namespace {

constexpr char kSeparators[] = {0, ',', ';', '\t'};
constexpr tvx::HeaderRule kHeaderRules[] = {tvx::HeaderRule::kDetect, tvx::HeaderRule::kPresent,
                                            tvx::HeaderRule::kAbsent, tvx::HeaderRule::kDetect};

}  // namespace

TVX_FUZZ_TARGET(csv_import) {
    if (size < 2) return 0;
    unsigned control = data[0];
    unsigned second = data[1];
    std::size_t chunk = 1 + (second & 0x7f);
    std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    tvx::TableImportOptions options;
    options.separator = kSeparators[control & 3];
    options.table.header = kHeaderRules[(control >> 2) & 3];
    options.table.pairs = (control >> 4) & 1;
    if (options.table.pairs) options.table.columns = {"1", "2"};
    options.answers.moving_option = static_cast<int>((control >> 5) & 3);
    options.answers.startup_value = (control >> 7) & 1 ? 10.0 : -999.0;
    options.table.take_first = (second >> 7) & 1;

    std::size_t at = 0;
    tvx::ByteSource read = [&](char* buffer, std::size_t room, std::string&) -> long {
        std::size_t n = std::min({chunk, room, bytes.size() - at});
        bytes.copy(buffer, n, at);
        at += n;
        return static_cast<long>(n);
    };
    tvx::TableImport import = tvx::import_table(read, options);
    if (import.failed) {
        if (import.error.message.empty()) std::abort();
    } else if (import.values_used == 0 || import.values_used > 1201 ||
               import.history.text.find("...Number of Data Values per Observation\n") ==
                   std::string::npos) {
        std::abort();
    }
    return 0;
}
