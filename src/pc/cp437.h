// The PC character set (code page 437) as Unicode, and as plain ASCII for
// terminals that cannot show Unicode.
#pragma once

#include <cstdint>
#include <string>

namespace tvx {

char32_t cp437_to_unicode(std::uint8_t ch);
// Box drawing becomes + - | =, shades and blocks #, other characters
// without an ASCII look-alike become '?'.
char cp437_to_ascii(std::uint8_t ch);
// UTF-8 encoding of one code point.
std::string utf8_encode(char32_t code_point);

}  // namespace tvx
