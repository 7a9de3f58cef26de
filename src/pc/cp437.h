// The PC character set (code page 437) as Unicode, and as plain ASCII for
// terminals that cannot show Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tvx {

char32_t cp437_to_unicode(std::uint8_t ch);
// The character of the set's upper half (80h to FFh) that shows this code
// point, or 0 when the PC has none.
std::uint8_t cp437_from_unicode(char32_t code_point);
// Box drawing becomes + - | =, shades and blocks #, other characters
// without an ASCII look-alike become '?'.
char cp437_to_ascii(std::uint8_t ch);
// UTF-8 encoding of one code point.
std::string utf8_encode(char32_t code_point);
// The one code point that text holds whole in UTF-8, or 0 when it holds
// none, more than one or a malformed sequence.
char32_t utf8_single_code_point(std::string_view text);

}  // namespace tvx
