/*
 * Builds the archive in two parts: add appends a local header and the data to body_ and remembers
 * an Entry, and finish writes those entries as the central directory behind a copy of body_. Sizes
 * and CRC are known before the local header is written, so they stand in it directly. add checks
 * its limits before it changes anything, so a refused file leaves the archive as it was and sizes
 * and offsets fit their 16 and 32 bits. finish alters nothing, so files can still be added after
 * it.
 */
#include "web/zip_writer.h"

#include <zlib.h>

#include <limits>

namespace tvx {
namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint16_t kStored = 0, kDeflated = 8;
constexpr std::uint16_t kUtf8Name = 1 << 11;  // general purpose flag: the name is UTF-8
constexpr std::uint16_t kVersionNeeded = 20;  // deflate
constexpr std::uint16_t kMadeByUnix = (3 << 8) | 20;
constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, since zip is little-endian: kLocalHeader comes out as the bytes 50 4b 03 04.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

void put_bytes(std::vector<std::uint8_t>& out, std::string_view bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Raw deflate (no zlib header), as the archive's method 8 wants it; empty
// when zlib fails.
std::string deflated(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return "";
    // deflateBound covers the worst case, so the single deflate call with Z_FINISH has room to end
    // the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : "";
}

// DOS keeps local time in two words, seconds halved, years from 1980.
void dos_time(std::time_t when, std::uint16_t& time, std::uint16_t& date) {
    std::tm parts{};
    if (localtime_r(&when, &parts) == nullptr || parts.tm_year < 80) {
        time = 0;
        date = (1 << 5) | 1;  // 1980-01-01
        return;
    }
    // Hours, minutes and halved seconds take 5, 6 and 5 bits: 13:45:30 gives 26624 + 1440 + 15 =
    // 28079.
    time = static_cast<std::uint16_t>((parts.tm_hour << 11) | (parts.tm_min << 5) |
                                      (parts.tm_sec / 2));
    // tm_mon counts from 0, hence the + 1: 2024-03-15 gives 22528 + 96 + 15 = 22639.
    date = static_cast<std::uint16_t>(((parts.tm_year - 80) << 9) | ((parts.tm_mon + 1) << 5) |
                                      parts.tm_mday);
}

}  // namespace

// What the local header and the central directory both say of an entry,
// from the version needed to extract it to the length of its name.
void ZipWriter::put_fields(std::vector<std::uint8_t>& out, const Entry& entry) {
    put16(out, kVersionNeeded);
    put16(out, entry.flags);
    put16(out, entry.method);
    put16(out, entry.time);
    put16(out, entry.date);
    put32(out, entry.crc);
    put32(out, entry.compressed);
    put32(out, entry.size);
    put16(out, static_cast<std::uint16_t>(entry.name.size()));
}

bool ZipWriter::add(std::string_view name, std::string_view bytes, std::time_t modified,
                    std::string& problem) {
    if (name.empty() || name.size() > 0xFFFF) {
        problem = "a file name of " + std::to_string(name.size()) + " bytes";
        return false;
    }
    if (directory_.size() >= 0xFFFF) {
        problem = "more than 65,535 files";
        return false;
    }
    // what the archive holds so far, this file's headers and its bytes at most
    std::uint64_t total = std::uint64_t{body_.size()} + directory_size_ + 22 + 76 +
                          2 * std::uint64_t{name.size()} + bytes.size();
    // The 76 is a local header's 30 bytes and a central one's 46, the 22 is the end record, and
    // the name counts twice because both headers carry it. The sum is 64-bit so that it cannot
    // wrap before this test.
    if (total > kLargest) {
        problem = "the archive would pass 4 GB";
        return false;
    }
    Entry entry;
    entry.name = name;
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80) entry.flags = kUtf8Name;
    entry.crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    // An empty file skips zlib, and a zlib failure also gives an empty string; both are stored, as
    // is data that deflate does not shrink.
    std::string packed = bytes.empty() ? "" : deflated(bytes);
    bool deflate = !packed.empty() && packed.size() < bytes.size();
    std::string_view data = deflate ? std::string_view(packed) : bytes;
    entry.method = deflate ? kDeflated : kStored;
    entry.size = static_cast<std::uint32_t>(bytes.size());
    entry.compressed = static_cast<std::uint32_t>(data.size());
    // Taken before the header is appended, so that it points at that header.
    entry.offset = static_cast<std::uint32_t>(body_.size());
    dos_time(modified, entry.time, entry.date);

    put32(body_, kLocalHeader);
    put_fields(body_, entry);
    put16(body_, 0);  // no extra field
    put_bytes(body_, name);
    put_bytes(body_, data);
    // Has to match what finish writes for an entry, 46 fixed bytes and the name, because the size
    // check above counts on it.
    directory_size_ += 46 + name.size();
    directory_.push_back(std::move(entry));
    return true;
}

std::vector<std::uint8_t> ZipWriter::finish() const {
    std::vector<std::uint8_t> out = body_;
    std::size_t start = out.size();
    for (const Entry& entry : directory_) {
        put32(out, kCentralHeader);
        put16(out, kMadeByUnix);
        put_fields(out, entry);
        put16(out, 0);               // extra field
        put16(out, 0);               // comment
        put16(out, 0);               // disk number
        put16(out, 0);               // internal attributes
        // The Unix mode belongs in the upper half of the external attributes; kMadeByUnix tells
        // the reader to look for it there.
        put32(out, 0100644u << 16);  // a regular file, rw-r--r--
        put32(out, entry.offset);
        put_bytes(out, entry.name);
    }
    // Measured before the end record goes in, which is not part of the directory's size.
    std::size_t size = out.size() - start;
    put32(out, kEndOfDirectory);
    put16(out, 0);  // this disk
    put16(out, 0);  // the directory's disk
    put16(out, static_cast<std::uint16_t>(directory_.size()));
    put16(out, static_cast<std::uint16_t>(directory_.size()));
    put32(out, static_cast<std::uint32_t>(size));
    put32(out, static_cast<std::uint32_t>(start));
    put16(out, 0);  // no comment
    return out;
}

}  // namespace tvx
