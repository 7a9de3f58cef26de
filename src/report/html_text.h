// Text made safe for the page: in HTML, and in a CSS string.
#pragma once

#include <string>

namespace tvx {

std::string html_escape(const std::string& text);

// The text as the contents of a double-quoted CSS string.
std::string css_string(const std::string& text);

}  // namespace tvx
