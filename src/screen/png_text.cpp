/*
 * Adds text chunks to finished PNG bytes and reads them back, without decoding any pixels. A chunk
 * is a four-byte length, a four-byte type, the data and a CRC-32. The length counts the data
 * alone, while the checksum covers type and data, and both directions depend on that difference.
 * The reader walks from chunk to chunk and checks each one whole before using it.
 */
#include "screen/png_text.h"

#include <zlib.h>

#include <cstring>

namespace tvx {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature and the header chunk: 13 bytes of data in 12 of framing.
constexpr std::size_t kHeaderEnd = 8 + 12 + 13;
// More chunks than a plot's copy ever has: a file made to make a reader loop.
constexpr std::size_t kMostChunks = 4096;

// Most significant byte first, as PNG stores numbers: 13 becomes 0, 0, 0, 13.
void put_u32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The caller makes sure that four bytes stand at that place. Without the cast, a byte from 0x80 up
// could be sign-extended and spoil the higher bits.
std::uint32_t u32_at(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + k]);
    return value;
}

std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), data, static_cast<uInt>(size)));
}

}  // namespace

std::vector<std::uint8_t> with_png_text(std::vector<std::uint8_t> png,
                                        const std::vector<PngText>& texts) {
    if (png.size() < kHeaderEnd || std::memcmp(png.data(), kSignature, 8) != 0 ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return png;
    std::vector<std::uint8_t> chunks;
    for (const PngText& text : texts) {
        // The type goes into body because the checksum covers it, and is taken off again for the
        // length. Keyword "a" with text "bc" makes a body of 8 bytes, a length of 4 and a chunk of
        // 16 bytes.
        std::vector<std::uint8_t> body = {'t', 'E', 'X', 't'};
        body.insert(body.end(), text.keyword.begin(), text.keyword.end());
        body.push_back(0);
        body.insert(body.end(), text.text.begin(), text.text.end());
        put_u32(chunks, static_cast<std::uint32_t>(body.size() - 4));
        chunks.insert(chunks.end(), body.begin(), body.end());
        put_u32(chunks, checksum(body.data(), body.size()));
    }
    png.insert(png.begin() + kHeaderEnd, chunks.begin(), chunks.end());
    return png;
}

bool read_png_facts(std::string_view bytes, PngFacts& facts, std::string& problem) {
    // After a failure, facts may still hold what was read before the bad chunk.
    facts = {};
    if (bytes.size() < kHeaderEnd || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        problem = "it is not a PNG file";
        return false;
    }
    std::size_t at = 8;
    for (std::size_t chunk = 0; chunk < kMostChunks; ++chunk) {
        // The subtraction cannot wrap: at starts within the checked header, and the length test
        // below keeps each step inside the bytes.
        if (bytes.size() - at < 12) {
            problem = "it ends inside a chunk";
            return false;
        }
        std::uint32_t length = u32_at(bytes, at);
        if (length > bytes.size() - at - 12) {
            problem = "it ends inside a chunk";
            return false;
        }
        std::string_view type = bytes.substr(at + 4, 4);
        std::string_view data = bytes.substr(at + 8, length);
        const auto* body = reinterpret_cast<const std::uint8_t*>(bytes.data() + at + 4);
        if (checksum(body, length + 4) != u32_at(bytes, at + 8 + length)) {
            problem = "a chunk's checksum does not match it";
            return false;
        }
        if (chunk == 0) {
            if (type != "IHDR" || length != 13) {
                problem = "it does not begin with a PNG header";
                return false;
            }
            // The top bit is masked off so that the value fits a non-negative int.
            facts.width = static_cast<int>(u32_at(data, 0) & 0x7FFFFFFF);
            facts.height = static_cast<int>(u32_at(data, 4) & 0x7FFFFFFF);
        } else if (type == "tEXt") {
            // The first NUL ends the keyword. A chunk without one, or with an empty keyword, is
            // skipped and is no error.
            std::size_t nul = data.find('\0');
            if (nul != std::string_view::npos && nul > 0)
                facts.texts.push_back(
                    {std::string(data.substr(0, nul)), std::string(data.substr(nul + 1))});
        } else if (type == "IEND") {
            // Bytes after the end chunk are not looked at.
            return true;
        }
        at += 12 + length;
    }
    problem = "it holds more chunks than a picture has";
    return false;
}

}  // namespace tvx
