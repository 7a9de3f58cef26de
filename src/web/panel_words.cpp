/*
 * Answers FolderWords with fixed phrases into which at most a file name is put; the machine and
 * the extension go unused, as the panel is the one place to point to.
 */
#include "web/panel_words.h"

#include "pc/standard_output.h"

namespace tvx {

std::string PanelWords::search_place(const Machine&, const std::string&) const {
    return "in the Files panel";
}

std::string PanelWords::kept_copy(const Machine&, const std::string& copy_name) const {
    return copy_name;
}

std::string PanelWords::review_output(const std::string& output_name) const {
    return string_printf("\n\tDownload %s from the Files panel", output_name.c_str());
}

std::string PanelWords::report(const Machine&, const std::string& output_name) const {
    return string_printf("\n\tReport with saved plots... Report beside %s in the panel",
                         output_name.c_str());
}

}  // namespace tvx
