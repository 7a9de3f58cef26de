// The page's zip, read back by a reader of this test's own: the central
// directory, each local header and its data, inflated by zlib, against the
// bytes that went in.
#include "web/zip_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace tvx {
namespace {

// What the reader found for one entry, with the bytes already unpacked. The method starts at -1,
// which is neither stored (0) nor deflated (8).
struct ReadEntry {
    std::string name;
    std::string bytes;
    int method = -1;
    int flags = 0;
    std::uint16_t time = 0, date = 0;
};

// Zip numbers are little-endian: the bytes 50 4b read as 0x4b50. The checked at() throws on an
// offset beyond the archive, so a wrong offset in a header ends the test instead of reading stray
// memory.
std::uint32_t at16(const std::vector<std::uint8_t>& zip, std::size_t offset) {
    return zip.at(offset) | zip.at(offset + 1) << 8;
}
std::uint32_t at32(const std::vector<std::uint8_t>& zip, std::size_t offset) {
    return at16(zip, offset) | at16(zip, offset + 2) << 16;
}

// Unpacks in a single call, with an output buffer of exactly the size the directory promises. Data
// that unpacks to more cannot reach the stream's end, and data that unpacks to less fails the
// check on total_out.
std::string inflated(const std::uint8_t* data, std::size_t size, std::size_t expected) {
    std::string out(expected, '\0');
    z_stream stream{};
    // Negative window bits select raw deflate data, without the zlib header and checksum, which is
    // how a zip holds it.
    EXPECT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.total_out, expected);
    inflateEnd(&stream);
    return out;
}

// Every entry as the central directory lists it, checked against its
// local header and its CRC.
std::vector<ReadEntry> read_zip(const std::vector<std::uint8_t>& zip) {
    std::vector<ReadEntry> entries;
    // The end record is 22 bytes when no archive comment follows it, so it is found by counting
    // back from the end. A writer that added a comment would need a search here.
    std::size_t end = zip.size() - 22;
    EXPECT_EQ(at32(zip, end), 0x06054b50u);
    std::size_t count = at16(zip, end + 10);
    std::size_t at = at32(zip, end + 16);
    EXPECT_EQ(at + at32(zip, end + 12), end) << "the directory ends where the end record starts";
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(at32(zip, at), 0x02014b50u);
        ReadEntry entry;
        entry.flags = static_cast<int>(at16(zip, at + 8));
        entry.method = static_cast<int>(at16(zip, at + 10));
        entry.time = static_cast<std::uint16_t>(at16(zip, at + 12));
        entry.date = static_cast<std::uint16_t>(at16(zip, at + 14));
        std::uint32_t crc = at32(zip, at + 16), packed = at32(zip, at + 20),
                      size = at32(zip, at + 24);
        std::size_t name_size = at16(zip, at + 28);
        // The name, extra field and comment follow the 46 fixed bytes of a directory header. All
        // three lengths are needed to reach the next header.
        std::size_t skip = name_size + at16(zip, at + 30) + at16(zip, at + 32);
        std::size_t local = at32(zip, at + 42);
        entry.name.assign(reinterpret_cast<const char*>(&zip[at + 46]), name_size);

        EXPECT_EQ(at32(zip, local), 0x04034b50u);
        EXPECT_EQ(at16(zip, local + 8), static_cast<std::uint32_t>(entry.method));
        EXPECT_EQ(at32(zip, local + 14), crc);
        EXPECT_EQ(at32(zip, local + 18), packed);
        EXPECT_EQ(at32(zip, local + 22), size);
        // The local header has name and extra lengths of its own, and its extra field may differ
        // in size from the directory's, so the data's start is worked out from the local ones.
        std::size_t data = local + 30 + at16(zip, local + 26) + at16(zip, local + 28);
        EXPECT_LE(data + packed, zip.size());
        entry.bytes = entry.method == 8
                          ? inflated(&zip[data], packed, size)
                          : std::string(reinterpret_cast<const char*>(&zip[data]), packed);
        // The CRC covers the unpacked bytes, so this also catches data that inflates without error
        // to the wrong content.
        EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                             static_cast<uInt>(entry.bytes.size())))
            << entry.name;
        entries.push_back(std::move(entry));
        at += 46 + skip;
    }
    return entries;
}

TEST(ZipWriter, GivesEveryFileBackByteForByte) {
    // A fixed seed gives the same noise on each run. Random bytes do not shrink under deflate, so
    // this file has to come out stored, while the repetitive record below has to come out
    // deflated.
    std::mt19937 random(28);
    std::string noise(5000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string record;
    for (int i = 0; i < 400; ++i)
        record += " 10." + std::to_string(i % 100) + "\n";
    struct Case {
        std::string name, bytes;
        int method;  // 8 deflated, 0 stored (deflate would not be smaller)
    };
    // The explicit length of 6 keeps the zero bytes in the string; without it the text would end
    // at the first one.
    const std::vector<Case> cases = {
        {"tolvanex.hst", record, 8},
        {"plot.png", noise, 0},
        {"empty.new", "", 0},
        {"tolvanex.prn", std::string("\x1b*b\0\0\xff", 6), 0},
        {"m\xc3\xa4"
         "rz.out",
         record + "Sample Statistics...\n", 8},
    };
    ZipWriter zip;
    std::string problem;
    for (const Case& file : cases)
        ASSERT_TRUE(zip.add(file.name, file.bytes, 0, problem)) << problem;
    std::vector<ReadEntry> read = read_zip(zip.finish());
    ASSERT_EQ(read.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(read[i].name, cases[i].name);
        EXPECT_EQ(read[i].bytes, cases[i].bytes);
        EXPECT_EQ(read[i].method, cases[i].method);
    }
    // Bit 11 of the flags says that the name is UTF-8. Entry 4 is the one with a name beyond
    // ASCII, and entry 0 shows that a plain name leaves the bit clear.
    EXPECT_EQ(read[4].flags & (1 << 11), 1 << 11) << "a name beyond ASCII is marked UTF-8";
    EXPECT_EQ(read[0].flags & (1 << 11), 0);
}

TEST(ZipWriter, KeepsTheTimeAsDosDoes) {
    std::tm parts{};
    parts.tm_year = 2027 - 1900;
    parts.tm_mon = 0;
    parts.tm_mday = 3;
    parts.tm_hour = 22;
    parts.tm_min = 7;
    parts.tm_sec = 51;
    // -1 lets mktime work out whether daylight saving applies. The parts are read as local time,
    // so getting hour 22 back means the archive holds local time too.
    parts.tm_isdst = -1;
    std::time_t when = std::mktime(&parts);
    ZipWriter zip;
    std::string problem;
    ASSERT_TRUE(zip.add("a.out", "x", when, problem));
    ASSERT_TRUE(zip.add("before-dos.out", "y", 0, problem));
    std::vector<ReadEntry> read = read_zip(zip.finish());
    ASSERT_EQ(read.size(), 2u);
    // A DOS date packs the years since 1980 from bit 9, the month from bit 5 and the day below:
    // 2027 gives 47. The time has only five bits for seconds and counts them in twos, so 51
    // becomes 25.
    EXPECT_EQ(read[0].date, (47 << 9) | (1 << 5) | 3);
    EXPECT_EQ(read[0].time, (22 << 11) | (7 << 5) | 25) << "seconds halved";
    EXPECT_EQ(read[1].date, (0 << 9) | (1 << 5) | 1) << "1970 is before DOS's 1980";
}

TEST(ZipWriter, AnEmptyArchiveIsOnlyItsEndRecord) {
    std::vector<std::uint8_t> zip = ZipWriter().finish();
    EXPECT_EQ(zip.size(), 22u);
    // With no entries the directory has size 0 at offset 0, which is also where the end record
    // starts, so the reader's own checks hold here.
    EXPECT_TRUE(read_zip(zip).empty());
}

TEST(ZipWriter, RefusesANameItCannotHold) {
    ZipWriter zip;
    std::string problem;
    EXPECT_FALSE(zip.add("", "x", 0, problem));
    // The name's length is a 16-bit field, at most 65535, so 70000 cannot be written.
    EXPECT_FALSE(zip.add(std::string(70000, 'a'), "x", 0, problem));
    // A refused file must leave nothing behind in the archive.
    EXPECT_EQ(zip.entries(), 0u);
}

}  // namespace
}  // namespace tvx
