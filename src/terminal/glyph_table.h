// The character a terminal shows for each PC character: its Unicode look in
// a UTF-8 terminal, the nearest ASCII (box lines as + - | =) otherwise.
// Raw CP437 bytes never reach the terminal.
#pragma once

#include <array>
#include <cstdint>

namespace tvx {

using GlyphTable = std::array<wchar_t, 256>;

// fits_one_column tells whether the terminal shows a code point in exactly
// one column; the others fall back to ASCII so that rows keep their width.
GlyphTable make_glyph_table(bool unicode, bool (*fits_one_column)(wchar_t));

// The terminal's locale speaks UTF-8 (after setlocale(LC_CTYPE, "")).
bool locale_is_utf8();

}  // namespace tvx
