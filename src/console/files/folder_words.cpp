/*
 * Builds the phrases that name the session's directory and files in DOS or shell terms. No text is
 * stored: each call works from its arguments and, where a place is named, from the directory the
 * machine reports at that moment, so the one shared object can serve every caller.
 */
#include "console/files/folder_words.h"

#include <filesystem>

#include "console/files/file_names.h"
#include "pc/machine.h"
#include "pc/standard_output.h"

namespace tvx {

std::string FolderWords::search_place(const Machine& machine, const std::string& extension) const {
    // Drives count from 0, so 2 gives 'C'.
    char drive = static_cast<char>('A' + machine.current_drive());
    std::string directory = machine.current_directory();
    // An empty directory is the root; the general pattern would double the backslash there.
    if (directory.empty()) return string_printf("%c:\\*.%3s", drive, extension.c_str());
    return string_printf("%c:\\%s\\*.%3s", drive, directory.c_str(), extension.c_str());
}

std::string FolderWords::kept_copy(const Machine& machine, const std::string& copy_name) const {
    std::filesystem::path copy = machine.path_of(copy_name);
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(copy, error);
    // If no absolute path can be formed, the path stays as the machine gave it.
    if (!error) copy = full.lexically_normal();
    return copy.string();
}

std::string FolderWords::review_output(const std::string& output_name) const {
    return string_printf("\n\tUse the DOS invocation... TYPE %s | MORE", output_name.c_str());
}

std::string FolderWords::report(const Machine& machine, const std::string& output_name) const {
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    const std::filesystem::path& directory = machine.directory();
    // Resolving the directory first lets "." match the starting directory, which needs no -C.
    bool elsewhere = !error && std::filesystem::weakly_canonical(directory, error) != here;
    std::string option = elsewhere ? "-C " + directory.string() + " " : "";
    return string_printf("\n\tReport with saved plots... tolvanex %sreport %s", option.c_str(),
                         cut_to_base(output_name).c_str());
}

const FolderWords& directory_words() {
    static const FolderWords words;
    return words;
}

}  // namespace tvx
