// The page's words for the place of the session's files: the browser's
// storage, reached through the Files panel beside the screen, in place of
// paths, drives and commands.
#pragma once

#include "console/files/folder_words.h"

namespace tvx {

class PanelWords : public FolderWords {
  public:
    std::string search_place(const Machine& machine, const std::string& extension) const override;
    std::string kept_copy(const Machine& machine, const std::string& copy_name) const override;
    std::string review_output(const std::string& output_name) const override;
    std::string report(const Machine& machine, const std::string& output_name) const override;
};

}  // namespace tvx
