/*
 * Converts single characters between code page 437, Unicode, UTF-8 and plain ASCII. Two 256-entry
 * tables indexed by the byte serve the outward direction, and the way back from Unicode searches
 * the first of them. The UTF-8 decoder checks itself against the encoder, so a change to one
 * affects what the other accepts. Both inward functions return 0 when they have no answer.
 */
#include "pc/cp437.h"

#include <array>

namespace tvx {
namespace {

// Position is the code page byte, so entries must not be moved. Codes below 0x20 map to the
// symbols the PC draws for them, not to control characters.
constexpr std::array<char32_t, 256> kUnicode = {
    U'\x0000', U'\x263A', U'\x263B', U'\x2665', U'\x2666', U'\x2663', U'\x2660', U'\x2022',  // 00
    U'\x25D8', U'\x25CB', U'\x25D9', U'\x2642', U'\x2640', U'\x266A', U'\x266B', U'\x263C',  // 08
    U'\x25BA', U'\x25C4', U'\x2195', U'\x203C', U'\x00B6', U'\x00A7', U'\x25AC', U'\x21A8',  // 10
    U'\x2191', U'\x2193', U'\x2192', U'\x2190', U'\x221F', U'\x2194', U'\x25B2', U'\x25BC',  // 18
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\x0027',  // 20
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',       // 28
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',       // 30
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',       // 38
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',       // 40
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',       // 48
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',       // 50
    U'X',      U'Y',      U'Z',      U'[',      U'\x005C', U']',      U'^',      U'_',       // 58
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',       // 60
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',       // 68
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',       // 70
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\x2302',  // 78
    U'\x00C7', U'\x00FC', U'\x00E9', U'\x00E2', U'\x00E4', U'\x00E0', U'\x00E5', U'\x00E7',  // 80
    U'\x00EA', U'\x00EB', U'\x00E8', U'\x00EF', U'\x00EE', U'\x00EC', U'\x00C4', U'\x00C5',  // 88
    U'\x00C9', U'\x00E6', U'\x00C6', U'\x00F4', U'\x00F6', U'\x00F2', U'\x00FB', U'\x00F9',  // 90
    U'\x00FF', U'\x00D6', U'\x00DC', U'\x00A2', U'\x00A3', U'\x00A5', U'\x20A7', U'\x0192',  // 98
    U'\x00E1', U'\x00ED', U'\x00F3', U'\x00FA', U'\x00F1', U'\x00D1', U'\x00AA', U'\x00BA',  // A0
    U'\x00BF', U'\x2310', U'\x00AC', U'\x00BD', U'\x00BC', U'\x00A1', U'\x00AB', U'\x00BB',  // A8
    U'\x2591', U'\x2592', U'\x2593', U'\x2502', U'\x2524', U'\x2561', U'\x2562', U'\x2556',  // B0
    U'\x2555', U'\x2563', U'\x2551', U'\x2557', U'\x255D', U'\x255C', U'\x255B', U'\x2510',  // B8
    U'\x2514', U'\x2534', U'\x252C', U'\x251C', U'\x2500', U'\x253C', U'\x255E', U'\x255F',  // C0
    U'\x255A', U'\x2554', U'\x2569', U'\x2566', U'\x2560', U'\x2550', U'\x256C', U'\x2567',  // C8
    U'\x2568', U'\x2564', U'\x2565', U'\x2559', U'\x2558', U'\x2552', U'\x2553', U'\x256B',  // D0
    U'\x256A', U'\x2518', U'\x250C', U'\x2588', U'\x2584', U'\x258C', U'\x2590', U'\x2580',  // D8
    U'\x03B1', U'\x00DF', U'\x0393', U'\x03C0', U'\x03A3', U'\x03C3', U'\x00B5', U'\x03C4',  // E0
    U'\x03A6', U'\x0398', U'\x03A9', U'\x03B4', U'\x221E', U'\x03C6', U'\x03B5', U'\x2229',  // E8
    U'\x2261', U'\x00B1', U'\x2265', U'\x2264', U'\x2320', U'\x2321', U'\x00F7', U'\x2248',  // F0
    U'\x00B0', U'\x2219', U'\x00B7', U'\x221A', U'\x207F', U'\x00B2', U'\x25A0', U'\x00A0',  // F8
};

// The same characters in ASCII, sixteen a row.
constexpr char kAscii[] =
    " ???????????????"   // 00
    "????????????????"   // 10
    " !\"#$%&'()*+,-./"  // 20
    "0123456789:;<=>?"   // 30
    "@ABCDEFGHIJKLMNO"   // 40
    "PQRSTUVWXYZ[\\]^_"  // 50
    "`abcdefghijklmno"   // 60
    "pqrstuvwxyz{|}~?"   // 70
    "????????????????"   // 80
    "????????????????"   // 90
    "????????????????"   // A0
    "###|++++++|+++++"   // B0
    "++++-++++++++=++"   // C0
    "+++++++++++#####"   // D0
    "????????????????"   // E0
    "??????????????# ";  // F0

}  // namespace

// Byte 0 becomes a space, so the table's first entry is never returned and no NUL reaches the
// output.
char32_t cp437_to_unicode(std::uint8_t ch) {
    return ch == 0 ? U' ' : kUnicode[ch];
}

// Box-drawing bytes fall back to a rough likeness, such as 0xC4 to a hyphen, and many others to a
// question mark. The highest index, 255, is the final space, so the string's terminator is never
// returned.
char cp437_to_ascii(std::uint8_t ch) {
    return kAscii[ch];
}

// The branches take the shortest form that holds the value: up to 7, 11, 16 or 21 bits.
// utf8_single_code_point relies on this to reject longer spellings.
std::string utf8_encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: its top bits, 3, go into the lead byte and the low six, 0x29, into
        // the second.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+2502 becomes E2 94 82, from the pieces 2, 0x14 and 2.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Only the upper half is searched, so ASCII, the symbols below 0x20 and the one at 0x7F return 0
// and are left to the caller. U+00E9 returns 0x82.
std::uint8_t cp437_from_unicode(char32_t code_point) {
    // The counter is an int because a byte would wrap from 0xFF to 0 and the loop would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (cp437_to_unicode(static_cast<std::uint8_t>(byte)) == code_point)
            return static_cast<std::uint8_t>(byte);
    }
    return 0;
}

// Gives the code point when text is exactly one encoded character. Empty text, a stray
// continuation byte, a cut-off sequence or a second character gives 0, which is also the result
// for a lone NUL byte.
char32_t utf8_single_code_point(std::string_view text) {
    if (text.empty()) return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    // Tested from the highest lead down, so each comparison needs only a lower bound; what
    // remains, 0x80 to 0xBF, cannot start a character.
    int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() != static_cast<std::size_t>(length)) return 0;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. C3 A9
    // starts with 3 and ends as 0xE9. The loop does not check the continuation marks, so C3 29
    // also yields 0xE9, but that encodes back to C3 A9 and is refused; C0 AF yields 0x2F, whose
    // encoding is one byte, and is refused too.
    char32_t code_point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i)
        code_point = (code_point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    // only the shortest form, with every byte in its place, encodes it again
    return utf8_encode(code_point) == text ? code_point : 0;
}

}  // namespace tvx
