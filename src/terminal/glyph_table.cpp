/*
 * Builds the table from PC characters to terminal characters, deciding entry by entry between the
 * Unicode glyph and its ASCII fallback.
 */
#include "terminal/glyph_table.h"

#include <langinfo.h>
#include <strings.h>

#include "pc/cp437.h"

namespace tvx {

GlyphTable make_glyph_table(bool unicode, bool (*fits_one_column)(wchar_t)) {
    GlyphTable table{};
    for (int ch = 0; ch < 256; ++ch) {
        auto pc = static_cast<std::uint8_t>(ch);
        auto glyph = static_cast<wchar_t>(cp437_to_unicode(pc));
        // Glyphs below 0x80 are accepted without asking the predicate, and a null predicate
        // accepts the rest.
        bool usable =
            unicode && (glyph < 0x80 || fits_one_column == nullptr || fits_one_column(glyph));
        table[ch] =
            usable ? glyph : static_cast<wchar_t>(static_cast<unsigned char>(cp437_to_ascii(pc)));
    }
    return table;
}

bool locale_is_utf8() {
    // Reads the current locale, so setlocale must have run first.
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

}  // namespace tvx
