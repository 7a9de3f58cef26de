/*
 * Escapes text byte by byte for HTML and for a quoted CSS string.
 */
#include "report/html_text.h"

#include "pc/standard_output.h"

namespace tvx {

std::string html_escape(const std::string& text) {
    std::string html;
    for (char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

std::string css_string(const std::string& text) {
    std::string css;
    for (char c : text) {
        // As a plain char, a byte of 0x80 or above may be negative and would then pass for a
        // control character. The space after an escape ends its hex digits: a quote followed by a
        // becomes \22 a, not \22a.
        auto byte = static_cast<unsigned char>(c);
        // quotes, backslashes and anything that could end the style sheet
        // go as escapes
        if (byte < 0x20 || c == '"' || c == '\\' || c == '<' || c == '>' || byte == 0x7F)
            css += string_printf("\\%x ", byte);
        else
            css += c;
    }
    return css;
}

}  // namespace tvx
