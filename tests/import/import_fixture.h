// Imports of tables held in strings, for the tests.
#pragma once

#include <string>

#include "import/table_import.h"

namespace tvx::testing {

// Feeds bytes in pieces of chunk bytes.
inline ByteSource string_source(const std::string& bytes, std::size_t chunk = 7) {
    auto at = std::make_shared<std::size_t>(0);
    return [bytes, chunk, at](char* buffer, std::size_t size, std::string&) -> long {
        std::size_t n = std::min({chunk, size, bytes.size() - *at});
        bytes.copy(buffer, n, *at);
        *at += n;
        return static_cast<long>(n);
    };
}

inline TableImport import_string(const std::string& bytes, TableImportOptions options = {}) {
    return import_table(string_source(bytes), std::move(options));
}

}  // namespace tvx::testing
