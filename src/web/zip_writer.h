// One .zip archive of whole files, in memory: each entry deflated by zlib
// (or stored, where deflate would make it larger), with its CRC-32, its
// time and date as DOS keeps them, and the central directory at the end,
// so that any unzip gives every file back byte for byte. No ZIP64: the
// archive refuses more than 65,535 entries or 4 GB.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

class ZipWriter {
  public:
    // Adds a file under name (UTF-8, "/" between folders), last written at
    // modified (local time). False, with the reason, when it cannot.
    bool add(std::string_view name, std::string_view bytes, std::time_t modified,
             std::string& problem);
    // The archive: the entries added so far and the central directory.
    std::vector<std::uint8_t> finish() const;
    std::size_t entries() const { return directory_.size(); }

  private:
    struct Entry {
        std::string name;
        std::uint32_t crc = 0;
        std::uint32_t compressed = 0;
        std::uint32_t size = 0;
        std::uint16_t method = 0;
        std::uint16_t flags = 0;
        std::uint16_t time = 0;
        std::uint16_t date = 0;
        std::uint32_t offset = 0;  // of its local header
    };
    static void put_fields(std::vector<std::uint8_t>& out, const Entry& entry);

    std::vector<std::uint8_t> body_;  // the local headers and data
    std::vector<Entry> directory_;
    std::uint64_t directory_size_ = 0;  // the central directory's bytes
};

}  // namespace tvx
