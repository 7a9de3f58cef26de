// Writing an imported history file whole or not at all: the text goes to a
// temporary file beside it, which then takes the name (never over an
// existing file unless replacing is asked for), so that a failed or
// interrupted import leaves the directory as it was.
#pragma once

#include <filesystem>
#include <string>

namespace tvx {

// False with failure set (naming the file) when the file was not written.
bool write_history_file(const std::filesystem::path& path, const std::string& text, bool replace,
                        std::string& failure);

}  // namespace tvx
